/*
 * Writes one plan's stiffness results into a JSON object. These are storey sums, centres of
 * rigidity, eccentricity and torsion terms, four-division sums, line forces and stiffness-ratio
 * arrays, followed by single fields drawn from every wall's case records and every column's result
 * record. Local macros stringize each field name, so each JSON key equals its results field.
 * PerWallCase and PerColumn walk the storeys in order, call a getter lambda for the field, and
 * size each storey from the model's wall or column count clamped to the array capacity. Snow
 * values sit under keys prefixed "KabePropSnow." or "HashiraResultSnow." beside the plain field
 * names.
 */
#include <algorithm>
#include <type_traits>

#include "dump.h"
#include "dump_util.h"

namespace vkcalc {

namespace {

// Keeps a stored count inside 0..cap, so a negative count gives no entries and one past the
// capacity is cut to cap; with cap 40, counts -2, 7 and 55 give 0, 7 and 40.
int Clamped(int n, int cap) { return std::clamp(n, 0, cap); }

// One field of every wall's five case records: [storey][wall][case].
template <typename Get>
json PerWallCase(const vk::Document& d, int plan, Get get) {
  json out = json::array();
  for (int s = 0; s < vk::StoreyCount; ++s) {
    json walls = json::array();
    const int n = Clamped(d.model.Kabe.count[plan][s], vk::KabeMax);
    for (int w = 0; w < n; ++w) {
      json cases = json::array();
      for (int c = 0; c < vk::WallCaseCount; ++c) cases.push_back(get(s, w, c));
      walls.push_back(std::move(cases));
    }
    out.push_back(std::move(walls));
  }
  return out;
}

// One field of every column: [storey][column].
template <typename Get>
json PerColumn(const vk::Document& d, int plan, Get get) {
  json out = json::array();
  for (int s = 0; s < vk::StoreyCount; ++s) {
    json cols = json::array();
    const int n = Clamped(d.model.Hashira.count[plan][s], vk::HashiraMax);
    for (int i = 0; i < n; ++i) cols.push_back(get(s, i));
    out.push_back(std::move(cols));
  }
  return out;
}

}  // namespace

// An out-of-range plan returns before any key is written, so the indexing by plan below never sees
// it.
void DumpRigidity(const vk::Document& d, int plan, nlohmann::json& out) {
  if (plan < 0 || plan >= vk::PlanCount) return;
  const vk::Results& r = d.results;

// #name makes the key the exact field name; PlanSlice takes arrays indexed [plan][...], and
// BlockPlanSlice takes arrays indexed [block][plan][...] and keeps block order.
#define VK_PLAN(name) out[#name] = PlanSlice(r.name, plan)
#define VK_BLOCK(name) out[#name] = BlockPlanSlice(r.name, plan)
  // Storey sums, centres of rigidity, torsion, radii, eccentricity.
  VK_PLAN(TairyokuSumX);
  VK_PLAN(TairyokuSumY);
  VK_PLAN(TairyokuSumSnowX);
  VK_PLAN(TairyokuSumSnowY);
  VK_PLAN(SonzaiKaberyouX);
  VK_PLAN(SonzaiKaberyouY);
  VK_PLAN(GouseiSumX);
  VK_PLAN(GouseiSumY);
  VK_PLAN(GouseiSumSnowX);
  VK_PLAN(GouseiSumSnowY);
  VK_PLAN(GouseiMomentX);
  VK_PLAN(GouseiMomentY);
  VK_PLAN(GouseiMomentSnowX);
  VK_PLAN(GouseiMomentSnowY);
  VK_PLAN(GoushinX);
  VK_PLAN(GoushinY);
  VK_PLAN(GoushinSnowX);
  VK_PLAN(GoushinSnowY);
  VK_PLAN(HenshinX);
  VK_PLAN(HenshinY);
  VK_PLAN(HenshinSnowX);
  VK_PLAN(HenshinSnowY);
  VK_PLAN(NejiriIx);
  VK_PLAN(NejiriIy);
  VK_PLAN(NejiriGousei);
  VK_PLAN(NejiriIxSnow);
  VK_PLAN(NejiriIySnow);
  VK_PLAN(NejiriGouseiSnow);
  VK_PLAN(DanryokuHankeiX);
  VK_PLAN(DanryokuHankeiY);
  VK_PLAN(DanryokuHankeiSnowX);
  VK_PLAN(DanryokuHankeiSnowY);
  VK_PLAN(HenshinRitsuX);
  VK_PLAN(HenshinRitsuY);
  VK_PLAN(HenshinRitsuSnowX);
  VK_PLAN(HenshinRitsuSnowY);
  // Four-division side sums.
  VK_BLOCK(SonzaiKaberyouRegion);
  VK_BLOCK(YonbunTairyoku);
  // Line demands and line stiffness, eight blocks.
  VK_BLOCK(LineForce);
  // Stiffness ratio.
  VK_PLAN(InvDriftX);
  VK_PLAN(InvDriftY);
  VK_PLAN(InvDriftSnowX);
  VK_PLAN(InvDriftSnowY);
  VK_PLAN(InvDriftAvgX);
  VK_PLAN(InvDriftAvgY);
  VK_PLAN(InvDriftAvgSnowX);
  VK_PLAN(InvDriftAvgSnowY);
  VK_PLAN(GouseiRitsuX);
  VK_PLAN(GouseiRitsuY);
  VK_PLAN(GouseiRitsuSnowX);
  VK_PLAN(GouseiRitsuSnowY);
  VK_PLAN(FsFactorX);
  VK_PLAN(FsFactorY);
  VK_PLAN(FsFactorSnowX);
  VK_PLAN(FsFactorSnowY);
#undef VK_PLAN
#undef VK_BLOCK

  // The sixteen per-wall doubles of the storey sums and their snow twins.
#define VK_WALL(field)                                                              \
  out[#field] = PerWallCase(d, plan, [&](int s, int w, int c) {                    \
    return r.KabeProp[plan][s][w][c].field;                                         \
  });                                                                               \
  out["KabePropSnow." #field] = PerWallCase(d, plan, [&](int s, int w, int c) {    \
    return r.KabePropSnow[plan][s][w][c][vk::KPS_##field];                          \
  })
  // Each use writes two keys: the plain field read from the KabeProp record, and
  // "KabePropSnow.<field>" read from the snow row at index KPS_<field>. Every listed field
  // therefore needs a matching KPS_ enumerator, or the code does not compile.
  VK_WALL(KabeX1);
  VK_WALL(KabeY1);
  VK_WALL(KabeX2);
  VK_WALL(KabeY2);
  VK_WALL(GouseiMomX1);
  VK_WALL(GouseiMomY1);
  VK_WALL(GouseiMomX2);
  VK_WALL(GouseiMomY2);
  VK_WALL(KyoriX1);
  VK_WALL(KyoriY1);
  VK_WALL(KyoriX2);
  VK_WALL(KyoriY2);
  VK_WALL(NejiriX1);
  VK_WALL(NejiriY1);
  VK_WALL(NejiriX2);
  VK_WALL(NejiriY2);
#undef VK_WALL

  // Column terms of the traditional method.
#define VK_COL(field) \
  out[#field] = PerColumn(d, plan, [&](int s, int i) { return r.HashiraResult[plan][s][i].field; })
  // Each column field goes out as [storey][column] under its own name.
  VK_COL(ToHalfLenX);
  VK_COL(ToHalfLenY);
  VK_COL(ToKijunX);
  VK_COL(ToKijunY);
  VK_COL(MadoHalfLenX);
  VK_COL(MadoHalfLenY);
  VK_COL(MadoKijunX);
  VK_COL(MadoKijunY);
  VK_COL(ToTairyokuX);
  VK_COL(ToTairyokuY);
  VK_COL(ToGouseiX);
  VK_COL(ToGouseiY);
  VK_COL(MadoTairyokuX);
  VK_COL(MadoTairyokuY);
  VK_COL(MadoGouseiX);
  VK_COL(MadoGouseiY);
  VK_COL(HashiraTairyokuX);
  VK_COL(HashiraTairyokuY);
  VK_COL(HashiraGouseiX);
  VK_COL(HashiraGouseiY);
  VK_COL(HashiraX);
  VK_COL(HashiraY);
  VK_COL(HashiraMomentY);
  VK_COL(HashiraMomentX);
  VK_COL(HashiraDx);
  VK_COL(HashiraDy);
  VK_COL(HashiraNejiriX);
  VK_COL(HashiraNejiriY);
  VK_COL(HashiraMinusFlag);
  VK_COL(KabeTanFlagX);
  VK_COL(KabeTanFlagY);
#undef VK_COL
#define VK_COL_SNOW(field)                                                          \
  out["HashiraResultSnow." #field] = PerColumn(                                     \
      d, plan, [&](int s, int i) { return r.HashiraResultSnow[plan][s][i].field; })
  // Only these four column fields are written for the snow set, and the "HashiraResultSnow."
  // prefix keeps them from clashing with the plain HashiraDx and related keys above.
  VK_COL_SNOW(HashiraDx);
  VK_COL_SNOW(HashiraDy);
  VK_COL_SNOW(HashiraNejiriX);
  VK_COL_SNOW(HashiraNejiriY);
#undef VK_COL_SNOW
}

}  // namespace vkcalc
