// Per-wall strength and stiffness, zoning outline and outer sides and the
// joint values on the columns, sliced to the plan computed. The storey
// weights, centres of gravity, the building-standard distribution (W, αi,
// Ai, Ci, T, Rt, Qr) and the brace-end marks are load-step arrays that the
// wall step completes; DumpLoads prints them under their own names.
#include <algorithm>

#include "dump.h"
#include "dump_util.h"

namespace vkcalc {

namespace {

// Writes each listed field of one wall-case record under its own name; VK_FIELD supplies its own
// semicolon, so the uses carry none.
json KabePropJson(const vk::KabePropRec& p) {
  json o = json::object();
#define VK_FIELD(name) o[#name] = p.name;
  VK_FIELD(KaishuBits)
  VK_FIELD(ChuuiBits)
  VK_FIELD(KabeBangou)
  VK_FIELD(TairyokuBand)
  VK_FIELD(TairyokuBandReport)
  VK_FIELD(UekaiYukaFlag)
  VK_FIELD(KabeClass)
  VK_FIELD(SetsuClass)
  VK_FIELD(KisoClassKabe)
  VK_FIELD(YousoFlag)
  VK_FIELD(NagasaX)
  VK_FIELD(NagasaY)
  VK_FIELD(KabeNagasa)
  VK_FIELD(NagasaEff)
  VK_FIELD(RenzokuNagasa)
  VK_FIELD(KabeDx)
  VK_FIELD(KabeDy)
  VK_FIELD(KabeDx2)
  VK_FIELD(KabeDy2)
  VK_FIELD(KijunTairyoku)
  VK_FIELD(KijunGousei)
  VK_FIELD(RekkaTeigen)
  VK_FIELD(SetsuTeigen)
  VK_FIELD(TeigenTairyoku)
  VK_FIELD(TeigenGousei)
  VK_FIELD(TeigenKeisuu)
  VK_FIELD(KaikouKeisuu)
  VK_FIELD(TairyokuX)
  VK_FIELD(TairyokuY)
  VK_FIELD(GouseiX)
  VK_FIELD(GouseiY)
  VK_FIELD(KabeChuushinX)
  VK_FIELD(KabeChuushinY)
  VK_FIELD(KabeX1)
  VK_FIELD(KabeY1)
  VK_FIELD(KabeX2)
  VK_FIELD(KabeY2)
  VK_FIELD(GouseiMomX1)
  VK_FIELD(GouseiMomY1)
  VK_FIELD(GouseiMomX2)
  VK_FIELD(GouseiMomY2)
  VK_FIELD(KyoriX1)
  VK_FIELD(KyoriY1)
  VK_FIELD(KyoriX2)
  VK_FIELD(KyoriY2)
  VK_FIELD(NejiriX1)
  VK_FIELD(NejiriY1)
  VK_FIELD(NejiriX2)
  VK_FIELD(NejiriY2)
  VK_FIELD(KabeJuuryou)
  VK_FIELD(Bairitsu)
  VK_FIELD(KaberyouX)
  VK_FIELD(KaberyouY)
  VK_FIELD(MenzaiCountL)
  VK_FIELD(MenzaiCountR)
  VK_FIELD(KaikouRenzokuMode)
#undef VK_FIELD
  return o;
}

// Names of the snow-set entries per wall and case.
constexpr const char* kSnowNames[24] = {
    "SetsuTeigenSnow", "TeigenTairyokuSnow", "TeigenGouseiSnow", "TeigenKeisuuSnow",
    "TairyokuSnowX",   "TairyokuSnowY",      "GouseiSnowX",      "GouseiSnowY",
    "KabeX1Snow",      "KabeY1Snow",         "KabeX2Snow",       "KabeY2Snow",
    "GouseiMomX1Snow", "GouseiMomY1Snow",    "GouseiMomX2Snow",  "GouseiMomY2Snow",
    "KyoriX1Snow",     "KyoriY1Snow",        "KyoriX2Snow",      "KyoriY2Snow",
    "NejiriX1Snow",    "NejiriY1Snow",       "NejiriX2Snow",     "NejiriY2Snow"};

// Reads exactly 24 doubles from v and labels the i-th with kSnowNames[i], so v must point at a row
// of at least 24 values laid out in that name order.
json SnowJson(const double* v) {
  json o = json::object();
  for (int i = 0; i < 24; ++i) o[kSnowNames[i]] = v[i];
  return o;
}

}  // namespace

// Per-wall output nests storey, wall, then case. Each storey's wall count comes from ElementCount
// on the model's wall table, and the plain and snow records fill two arrays of the same shape.
void DumpWalls(const vk::Document& d, int plan, nlohmann::json& out) {
  const vk::Results& r = d.results;
  json props = json::array(), snow = json::array();
  for (int s = 0; s < vk::StoreyCount; ++s) {
    const int n = vk::calc::ElementCount(d.model.Kabe, plan, s);
    json ps = json::array(), ss = json::array();
    for (int w = 0; w < n; ++w) {
      json pc = json::array(), sc = json::array();
      for (int c = 0; c < vk::WallCaseCount; ++c) {
        pc.push_back(KabePropJson(r.KabeProp[plan][s][w][c]));
        sc.push_back(SnowJson(r.KabePropSnow[plan][s][w][c]));
      }
      ps.push_back(pc);
      ss.push_back(sc);
    }
    props.push_back(ps);
    snow.push_back(ss);
  }
  out["KabeProp"] = props;
  out["KabePropSnow"] = snow;

  // Zoning outline and outer sides.
  json segs = json::array(), counts = json::array();
  for (int s = 0; s < vk::StoreyCount; ++s) {
    // The segment list is clamped to 0..KabeSegmentMax, but KabeSegmentCount is written as stored,
    // so a stored count outside that range appears beside a list of different length.
    const int n = std::clamp(r.KabeSegmentCount[s], 0, vk::KabeSegmentMax);
    counts.push_back(r.KabeSegmentCount[s]);
    json list = json::array();
    for (int i = 0; i < n; ++i) {
      const int32_t* g = r.KabeSegment[plan][s][i];
      // Each segment goes out as its five integers, in stored order.
      list.push_back({g[0], g[1], g[2], g[3], g[4]});
    }
    segs.push_back(list);
  }
  out["KabeSegment"] = segs;
  out["KabeSegmentCount"] = counts;
  json len = json::array(), mukaikou = json::array(), extent = json::array(),
       opening = json::array();
  // Sides run 0 to 3 and each side holds one entry per storey, so these four lists nest side, then
  // storey.
  for (int side = 0; side < 4; ++side) {
    json l = json::array(), m = json::array(), e = json::array(), o = json::array();
    for (int s = 0; s < vk::StoreyCount; ++s) {
      l.push_back(r.GaishuKabeLength[side][plan][s]);
      m.push_back(r.GaishuMukaikouLength[side][plan][s]);
      json es = json::array(), os = json::array();
      for (int i = 0; i < vk::KabeSegmentMax; ++i) {
        // Slots with a negative opening are left out of both lists together. Extent and opening
        // therefore hold [index, value] pairs with the same indices in the same order.
        if (r.GaishuKabeOpening[side][plan][s][i] < 0) continue;
        es.push_back({i, r.GaishuKabeExtent[side][plan][s][i]});
        os.push_back({i, r.GaishuKabeOpening[side][plan][s][i]});
      }
      e.push_back(es);
      o.push_back(os);
    }
    len.push_back(l);
    mukaikou.push_back(m);
    extent.push_back(e);
    opening.push_back(o);
  }
  out["GaishuKabeLength"] = len;
  out["GaishuMukaikouLength"] = mukaikou;
  out["GaishuKabeExtent"] = extent;
  out["GaishuKabeOpening"] = opening;

  // Joint values of the walls on each column.
  json jx = json::array(), jy = json::array(), jsx = json::array(), jsy = json::array();
  // The plain and snow X and Y joint values each become a [storey][column] list, sized by the
  // model's column table.
  for (int s = 0; s < vk::StoreyCount; ++s) {
    const int n = vk::calc::ElementCount(d.model.Hashira, plan, s);
    json a = json::array(), b = json::array(), c = json::array(), e = json::array();
    for (int h = 0; h < n; ++h) {
      a.push_back(r.HashiraResult[plan][s][h].SetsuKabeX);
      b.push_back(r.HashiraResult[plan][s][h].SetsuKabeY);
      c.push_back(r.HashiraResultSnow[plan][s][h].SetsuKabeX);
      e.push_back(r.HashiraResultSnow[plan][s][h].SetsuKabeY);
    }
    jx.push_back(a);
    jy.push_back(b);
    jsx.push_back(c);
    jsy.push_back(e);
  }
  out["SetsuKabeX"] = jx;
  out["SetsuKabeY"] = jy;
  out["SetsuKabeSnowX"] = jsx;
  out["SetsuKabeSnowY"] = jsy;
}

}  // namespace vkcalc
