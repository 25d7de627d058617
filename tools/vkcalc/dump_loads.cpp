/*
 * Writes the load-step part of one plan's results into a JSON object: grid ranges and line names,
 * node grids and element orderings, per-element floor figures, storey weights and centres of
 * gravity, four-division geometry and the required-strength arrays. Each array goes out under its
 * own field name through the slicing helpers and the VKCALC_PLAN and VKCALC_BLOCKS macros, which
 * keep only the requested plan. Lists whose length varies per storey are cut to a live count. That
 * count comes from the model tables for columns and floor elements, and from the stored result
 * counts for wall lists. ElemJson and NameList turn one record or one name table into JSON, and
 * ElemSlice applies ElemJson to each element the model counts.
 */
#include "dump.h"
#include "dump_util.h"
#include "model/text.h"

namespace vkcalc {

namespace {

// Each key repeats its record field name, so one floor element's figures can be matched to the
// record field by name.
json ElemJson(const vk::YukaElemCalcRec& e) {
  return {{"Area", e.Area},
          {"ShindanArea", e.ShindanArea},
          {"SanteiArea", e.SanteiArea},
          {"KaberyouArea", e.KaberyouArea},
          {"JushinArea", e.JushinArea},
          {"Weight", e.Weight},
          {"WeightSnow", e.WeightSnow},
          {"CentroidX", e.CentroidX},
          {"CentroidY", e.CentroidY},
          {"SanteiMomentX", e.SanteiMomentX},
          {"SanteiMomentY", e.SanteiMomentY},
          {"JushinMomentX", e.JushinMomentX},
          {"JushinMomentY", e.JushinMomentY},
          {"WeightMomentX", e.WeightMomentX},
          {"WeightMomentY", e.WeightMomentY},
          {"WeightMomentSnowX", e.WeightMomentSnowX},
          {"WeightMomentSnowY", e.WeightMomentSnowY}};
}

// Grid-line names as UTF-8, one per line, empty where a line has none.
template <std::size_t N>
json NameList(const char16_t (&names)[N][vk::ToorishinnNameLen]) {
  json out = json::array();
  for (const auto& name : names) out.push_back(vk::Utf8FromU16(vk::TextOf(name)));
  return out;
}

// Per storey, the figures of the elements the table holds.
template <typename Table, std::size_t N>
json ElemSlice(const vk::YukaElemCalcRec (&a)[vk::PlanCount][vk::StoreyCount][N],
               const Table& table, int plan) {
  // The per-storey count comes from ElementCount on the model table, not from the results, so
  // result entries past the model's element count are never written.
  json out = json::array();
  for (int s = 0; s < vk::StoreyCount; ++s) {
    json row = json::array();
    const int n = vk::calc::ElementCount(table, plan, s);
    for (int i = 0; i < n; ++i) row.push_back(ElemJson(a[plan][s][i]));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

// Every key is set by plain assignment; nlohmann::json keeps object keys sorted by default, so the
// order of the statements below does not shape the output.
void DumpLoads(const vk::Document& d, int plan, nlohmann::json& out) {
  const vk::Results& r = d.results;
  const vk::GridState& g = d.grid;
  const vk::Model& m = d.model;

  // Grid values the paint derives.
  out["ToorishinnRange"] = ToJson(g.ToorishinnRange);
  out["ToorishinnRangeKabe"] = ToJson(g.ToorishinnRangeKabe);
  VKCALC_BLOCKS(out, g, StoreyRange, plan);
  out["ToorishinnOriginX"] = g.ToorishinnOriginX;
  out["ToorishinnOriginY"] = g.ToorishinnOriginY;
  out["ToorishinnNameX"] = NameList(g.ToorishinnNameX);
  out["ToorishinnNameY"] = NameList(g.ToorishinnNameY);
  out["ClosePairIndex"] = g.ClosePairIndex;

  // Node grid and orderings.
  out["NodeGrid"] = SparseGridSlice(r.NodeGrid, plan);
  json suji = json::array();
  // NodeSujiGrid has a leading block index, so each block is sliced to the plan on its own and the
  // blocks are collected in order.
  for (const auto& block : r.NodeSujiGrid) suji.push_back(SparseGridSlice(block, plan));
  out["NodeSujiGrid"] = std::move(suji);
  // Column orderings are cut to the model's column count per storey. The wall lists below are cut
  // to the counts stored in KabeListCountX and KabeListCountY, and CountedSlice clamps either
  // count to 0..N.
  auto columns = [&](int s) { return vk::calc::ElementCount(m.Hashira, plan, s); };
  out["HashiraOrder"] = CountedSlice(r.HashiraOrder, plan, columns);
  auto countX = [&](int s) { return r.KabeListCountX[plan][s]; };
  auto countY = [&](int s) { return r.KabeListCountY[plan][s]; };
  // Each wall list and its line list share one count lambda, so both are written to the same
  // length for every storey.
  out["KabeListX"] = CountedSlice(r.KabeListX, plan, countX);
  out["KabeListLineX"] = CountedSlice(r.KabeListLineX, plan, countX);
  out["KabeListY"] = CountedSlice(r.KabeListY, plan, countY);
  out["KabeListLineY"] = CountedSlice(r.KabeListLineY, plan, countY);
  VKCALC_PLAN(out, r, KabeListCountX, plan);
  VKCALC_PLAN(out, r, KabeListCountY, plan);

  // Roof and floor areas, weights and the centre of gravity.
  out["YukaElemCalc"] = {{"Rect", ElemSlice(r.YukaElemCalc.Rect, m.YukaRect, plan)},
                         {"Tri", ElemSlice(r.YukaElemCalc.Tri, m.YukaTri, plan)}};
  VKCALC_PLAN(out, r, ShindanYukamen, plan);
  VKCALC_PLAN(out, r, HitsuyouYukamen, plan);
  VKCALC_PLAN(out, r, YukamenAuto, plan);
  VKCALC_PLAN(out, r, JushinMenseki, plan);
  VKCALC_PLAN(out, r, JuuryouYaneMenseki, plan);
  VKCALC_PLAN(out, r, JuuryouKabeMenseki, plan);
  VKCALC_PLAN(out, r, JuuryouYukaMenseki, plan);
  VKCALC_PLAN(out, r, JushinMomentX, plan);
  VKCALC_PLAN(out, r, JushinMomentY, plan);
  VKCALC_PLAN(out, r, SanteiMomentX, plan);
  VKCALC_PLAN(out, r, SanteiMomentY, plan);
  VKCALC_PLAN(out, r, YukaJuuryou, plan);
  VKCALC_PLAN(out, r, YukaJuuryouSnow, plan);
  VKCALC_PLAN(out, r, YukaJuuryouMomentX, plan);
  VKCALC_PLAN(out, r, YukaJuuryouMomentY, plan);
  VKCALC_PLAN(out, r, YukaJuuryouMomentSnowX, plan);
  VKCALC_PLAN(out, r, YukaJuuryouMomentSnowY, plan);
  VKCALC_PLAN(out, r, JushinX, plan);
  VKCALC_PLAN(out, r, JushinY, plan);
  VKCALC_PLAN(out, r, JushinSnowX, plan);
  VKCALC_PLAN(out, r, JushinSnowY, plan);
  VKCALC_BLOCKS(out, r, YukaAxisSum, plan);

  // Four-division geometry and the short side.
  VKCALC_BLOCKS(out, r, YonbunLineX, plan);
  VKCALC_BLOCKS(out, r, YonbunLineY, plan);
  VKCALC_BLOCKS(out, r, ShindanYukamenRegion, plan);
  VKCALC_BLOCKS(out, r, YukamenRegionAuto, plan);
  VKCALC_PLAN(out, r, SaidaiKukeiFlag, plan);
  VKCALC_PLAN(out, r, TanpenLength, plan);

  // Required strength and wall quantity.
  VKCALC_PLAN(out, r, TanpenFactor, plan);
  // KaidakaFactor, RfFactors and SoilTc are written without plan slicing, so their values go out
  // whole.
  out["KaidakaFactor"] = ToJson(r.KaidakaFactor);
  VKCALC_BLOCKS(out, r, QrPerArea, plan);
  VKCALC_BLOCKS(out, r, QrPerAreaSnow, plan);
  VKCALC_BLOCKS(out, r, KaberyouPerArea, plan);
  VKCALC_BLOCKS(out, r, HitsuyouTairyoku, plan);
  VKCALC_BLOCKS(out, r, HitsuyouTairyokuSnow, plan);
  VKCALC_BLOCKS(out, r, HitsuyouKaberyou, plan);
  VKCALC_BLOCKS(out, r, HitsuyouKaberyouRegion, plan);
  out["RfFactors"] = ToJson(r.RfFactors);
  VKCALC_PLAN(out, r, KaiJuuryou, plan);
  VKCALC_PLAN(out, r, KaiJuuryouSnow, plan);
  VKCALC_PLAN(out, r, AlphaI, plan);
  VKCALC_PLAN(out, r, AlphaISnow, plan);
  VKCALC_PLAN(out, r, AiFactor, plan);
  VKCALC_PLAN(out, r, AiFactorSnow, plan);
  VKCALC_PLAN(out, r, CiFactor, plan);
  VKCALC_PLAN(out, r, CiFactorSnow, plan);
  VKCALC_PLAN(out, r, TateHeight, plan);
  VKCALC_PLAN(out, r, TateHeightSnow, plan);
  VKCALC_PLAN(out, r, PeriodT, plan);
  VKCALC_PLAN(out, r, PeriodTSnow, plan);
  VKCALC_PLAN(out, r, RtFactor, plan);
  VKCALC_PLAN(out, r, RtFactorSnow, plan);
  out["SoilTc"] = r.SoilTc;
}

}  // namespace vkcalc
