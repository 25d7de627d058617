// Reduction factors, scores, wall quantity, floor checks, ratios over the
// storey below and the result panel. Arrays with a grid-line index are
// written sparsely as lists of [block, storey, line, (case,) value] rows
// holding every entry that differs from the array's neutral value (0, or
// -1 for the floor-check flags).
#include <cstdio>

#include "calc/panel.h"
#include "dump.h"

namespace vkcalc {

namespace {

using nlohmann::json;
using vk::LineCount;
using vk::PlanCount;
using vk::StoreyCount;
using vk::VariantCount;

// Copies one plan's per-storey values, in storey order, into a flat JSON list of StoreyCount
// entries.
template <typename T>
json Storeys(const T (&a)[StoreyCount]) {
  json out = json::array();
  for (const T& v : a) out.push_back(v);
  return out;
}

// [storey][n] of one plan.
template <typename T, size_t N>
json StoreyRows(const T (&a)[StoreyCount][N]) {
  // Turns a [storey][N] table into StoreyCount lists of N values each, keeping every entry, zeros
  // included.
  json out = json::array();
  for (const auto& row : a) {
    json r = json::array();
    for (const T& v : row) r.push_back(v);
    out.push_back(r);
  }
  return out;
}

// Blocks of [plan][storey], sliced to one plan.
template <typename T, size_t B>
json Blocks(const T (&a)[B][PlanCount][StoreyCount], int plan) {
  // One list per block, in block order, each holding that block's storeys for the requested plan
  // only; other plans are never read.
  json out = json::array();
  for (const auto& block : a) out.push_back(Storeys(block[plan]));
  return out;
}

// Like Blocks, but each block contributes a whole [storey][N] table, so the result nests block,
// storey, then entry.
template <typename T, size_t B, size_t N>
json BlockRows(const T (&a)[B][PlanCount][StoreyCount][N], int plan) {
  json out = json::array();
  for (const auto& block : a) out.push_back(StoreyRows(block[plan]));
  return out;
}

// T is deduced from both the array and neutral, so neutral must have exactly the element type;
// that is why callers pass 0.0 for double arrays and int32_t{-1} for flags. Rows come out in
// block, storey, line order. The test is exact, so -0.0 is dropped like 0.0 and a NaN is always
// written.
template <typename T, size_t B>
json SparseLines(const T (&a)[B][PlanCount][StoreyCount][LineCount], int plan, T neutral) {
  json out = json::array();
  for (size_t b = 0; b < B; ++b)
    for (int s = 0; s < StoreyCount; ++s)
      for (int k = 0; k < LineCount; ++k)
        if (a[b][plan][s][k] != neutral) out.push_back({b, s, k, a[b][plan][s][k]});
  return out;
}

// Same scan with the case index as the fourth row element and the innermost loop, so a line with
// several non-neutral cases yields consecutive rows that differ only in case.
template <typename T, size_t B, size_t C>
json SparseLineCases(const T (&a)[B][PlanCount][StoreyCount][LineCount][C], int plan, T neutral) {
  json out = json::array();
  for (size_t b = 0; b < B; ++b)
    for (int s = 0; s < StoreyCount; ++s)
      for (int k = 0; k < LineCount; ++k)
        for (size_t c = 0; c < C; ++c)
          if (a[b][plan][s][k][c] != neutral) out.push_back({b, s, k, c, a[b][plan][s][k][c]});
  return out;
}

// The low byte becomes the first hex pair, then the second byte, then the third, all lowercase;
// e.g. 0x00336699 gives 0x99, 0x66, 0x33 and so "#996633". The top byte is ignored, and buf fits
// "#", six digits and the terminator exactly.
std::string Hex(int32_t colorref) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", colorref & 0xff, (colorref >> 8) & 0xff,
                (colorref >> 16) & 0xff);
  return buf;
}

}  // namespace

// A plan outside 0..PlanCount-1 returns at once and leaves out unchanged; otherwise each key below
// is assigned, replacing any earlier value of the same name.
void DumpEvaluation(const vk::Document& d, int plan, json& out) {
  if (plan < 0 || plan >= PlanCount) return;
  const vk::Results& r = d.results;

  // Reduction factors.
  out["KaikouFactorX"] = Storeys(r.KaikouFactorX[plan]);
  out["KaikouFactorY"] = Storeys(r.KaikouFactorY[plan]);
  out["YukaShiyouAreaSum"] = Storeys(r.YukaShiyouAreaSum[plan]);
  out["YukaShiyouCapSum"] = Storeys(r.YukaShiyouCapSum[plan]);
  out["YukaBairitsuAvg"] = Storeys(r.YukaBairitsuAvg[plan]);
  out["YukaShiyouElemCalc"] = BlockRows(r.YukaShiyouElemCalc, plan);
  // Grid-line sums go out sparsely, so a line whose sum is exactly zero leaves no row.
  out["YukaAxisSum"] = SparseLines(r.YukaAxisSum, plan, 0.0);
  out["HaichiFactorX"] = StoreyRows(r.HaichiFactorX[plan]);
  out["HaichiFactorY"] = StoreyRows(r.HaichiFactorY[plan]);
  out["HaichiFactorSnowX"] = StoreyRows(r.HaichiFactorSnowX[plan]);
  out["HaichiFactorSnowY"] = StoreyRows(r.HaichiFactorSnowY[plan]);

  // Scores.
  out["HoyuTairyokuX"] = StoreyRows(r.HoyuTairyokuX[plan]);
  out["HoyuTairyokuY"] = StoreyRows(r.HoyuTairyokuY[plan]);
  out["HoyuTairyokuSnowX"] = StoreyRows(r.HoyuTairyokuSnowX[plan]);
  out["HoyuTairyokuSnowY"] = StoreyRows(r.HoyuTairyokuSnowY[plan]);
  out["HyoutenX"] = StoreyRows(r.HyoutenX[plan]);
  out["HyoutenY"] = StoreyRows(r.HyoutenY[plan]);
  out["HyoutenSnowX"] = StoreyRows(r.HyoutenSnowX[plan]);
  out["HyoutenSnowY"] = StoreyRows(r.HyoutenSnowY[plan]);
  {
    // Hyouten and HyoutenSnow have no storey index, so both lists hold VariantCount values each,
    // one per variant.
    json h = json::array(), hs = json::array();
    for (int v = 0; v < VariantCount; ++v) {
      h.push_back(r.Hyouten[plan][v]);
      hs.push_back(r.HyoutenSnow[plan][v]);
    }
    out["Hyouten"] = h;
    out["HyoutenSnow"] = hs;
  }
  const vk::HyoutenWorstRec& w = r.HyoutenWorst;
  // The overall entries are single values for the plan, while X, Y and their snow twins carry one
  // value per storey.
  out["HyoutenWorst"] = {{"Overall", w.Overall[plan]},      {"X", Storeys(w.X[plan])},
                         {"Y", Storeys(w.Y[plan])},         {"SnowOverall", w.SnowOverall[plan]},
                         {"SnowX", Storeys(w.SnowX[plan])}, {"SnowY", Storeys(w.SnowY[plan])}};

  // Wall quantity and the four-division check.
  out["JusokuX"] = Storeys(r.JusokuX[plan]);
  out["JusokuY"] = Storeys(r.JusokuY[plan]);
  out["JusokuRegion"] = Blocks(r.JusokuRegion, plan);
  out["KaberitsuHi"] = Blocks(r.KaberitsuHi, plan);
  out["YonbunNG"] = Storeys(r.YonbunNG[plan]);

  // Floor checks.
  out["YukaForcePerArea"] = Storeys(r.YukaForcePerArea[plan]);
  out["YukaAxisLoad"] = SparseLineCases(r.YukaAxisLoad, plan, 0.0);
  out["YukaAxisCheck"] = SparseLineCases(r.YukaAxisCheck, plan, 0.0);
  out["YukaAxisRatio"] = SparseLineCases(r.YukaAxisRatio, plan, 0.0);
  // With -1 as the neutral value, a flag of 0 is written as a row and only entries still at -1 are
  // dropped.
  out["YukaAxisNG"] = SparseLineCases(r.YukaAxisNG, plan, int32_t{-1});
  {
    json v = json::array();
    // One object per storey, in storey order, built from that storey's verdict record.
    for (const vk::YukaVerdictRec& s : r.YukaVerdict[plan])
      v.push_back({{"failX", s.failX},
                   {"failY", s.failY},
                   {"minRatioX", s.minRatioX},
                   {"minRatioY", s.minRatioY}});
    out["YukaVerdict"] = v;
  }

  // Ratios over the storey below.
  {
    json lists = json::array();
    for (int s = 0; s < StoreyCount; ++s) {
      json list = json::array();
      // The stored count is used only up to KabeMax, and a zero or negative count yields an empty
      // list for that storey; each entry goes out as its four integers.
      const int n = r.KabeBelowCount[plan][s];
      for (int i = 0; i < n && i < vk::KabeMax; ++i) {
        const int32_t* e = r.KabeBelowList[plan][s][i];
        list.push_back({e[0], e[1], e[2], e[3]});
      }
      lists.push_back(list);
    }
    out["KabeBelowList"] = lists;
    const vk::ChokkaRec& c = r.Chokka[plan];
    out["HashiraChokka"] = c.HashiraChokka;
    out["KabeChokka"] = c.KabeChokka;
    out["KabeWariai"] = c.KabeWariai;
  }

  // The result panel, control by control, as the main window shows it.
  json& panel = out["panel"];
  for (int i = 0; i < vk::PanelControlCount; ++i) {
    const vk::PanelItem& item = r.Panel[i];
    // Only when hasBackground is set does "background" appear; otherwise the key is absent rather
    // than filled with a default colour.
    json o = {{"text", std::string(item.text)}, {"color", Hex(item.color)}};
    if (item.hasBackground) o["background"] = Hex(item.background);
    // Controls are keyed by PanelControlName, so if two indices returned the same name the later
    // one would replace the earlier.
    panel[std::string(vk::PanelControlName(i))] = o;
  }
}

}  // namespace vkcalc
