/*
 * Writes column results, wall bits, grid-line usage, pull-out NG flags and a panel label for one
 * plan into a shared JSON object. ArrayAt and Slot reuse arrays and elements that earlier dumps
 * placed under the same keys, padding with nulls where needed. Per-storey data is therefore merged
 * into each storey's slot, while the order, bit and usage arrays are replaced whole.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/calc_util.h"
#include "calc/hikinuki.h"
#include "dump.h"

namespace vkcalc {

namespace {

using nlohmann::json;

// out[key] as an array with at least n elements (merging with what an
// earlier dump put there).
json& ArrayAt(json& parent, const char* key) {
  // On a non-const json, operator[] inserts a null for a missing key. That null, or any other
  // non-array value, is replaced by an empty array.
  json& a = parent[key];
  if (!a.is_array()) a = json::array();
  return a;
}

// Pads with nulls up to index i. For example, size 2 and i = 4 appends three nulls.
json& Slot(json& array, std::size_t i) {
  while (array.size() <= i) array.push_back(nullptr);
  return array[i];
}

// The carried list of one column under the field names of its list digit.
void DumpList(const vk::HashiraUeEntryRec* entries, int count, char digit, json& c) {
  // The digit selects the field names, so '2' gives keys like "UePw2X" and "UeCount2".
  const std::string d(1, digit);
  json no = json::array(), upwx = json::array(), upwy = json::array(), uax = json::array(),
       uay = json::array(), ka = json::array(), kb = json::array(), pwx = json::array(),
       pwy = json::array(), ax = json::array(), ay = json::array(), b = json::array();
  for (int k = 0; k < count; ++k) {
    const vk::HashiraUeEntryRec& e = entries[k];
    no.push_back(e.UeNo);
    upwx.push_back(e.UePwX);
    upwy.push_back(e.UePwY);
    uax.push_back(e.UeAX);
    uay.push_back(e.UeAY);
    ka.push_back(e.KyoriA);
    kb.push_back(e.KyoriB);
    pwx.push_back(e.PwX);
    pwy.push_back(e.PwY);
    ax.push_back(e.AX);
    ay.push_back(e.AY);
    b.push_back(e.BCoef);
  }
  c["UeCount" + d] = count;
  c["UeNo" + d] = std::move(no);
  c["UePw" + d + "X"] = std::move(upwx);
  c["UePw" + d + "Y"] = std::move(upwy);
  c["UeA" + d + "X"] = std::move(uax);
  c["UeA" + d + "Y"] = std::move(uay);
  c["KyoriA" + d] = std::move(ka);
  c["KyoriB" + d] = std::move(kb);
  c["Pw" + d + "X"] = std::move(pwx);
  c["Pw" + d + "Y"] = std::move(pwy);
  c["A" + d + "X"] = std::move(ax);
  c["A" + d + "Y"] = std::move(ay);
  c["BCoef" + d] = std::move(b);
}

// The lowest byte is written first. For example, 0x00ff0000 becomes "#0000ff".
std::string HexColor(uint32_t bgr) {
  // The buffer holds "#rrggbb" plus its terminating zero.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", bgr & 0xff, (bgr >> 8) & 0xff,
                (bgr >> 16) & 0xff);
  return buf;
}

}  // namespace

void DumpColumns(const vk::Document& d, int plan, nlohmann::json& out) {
  // An out-of-range plan leaves out untouched.
  if (plan < 0 || plan >= vk::PlanCount) return;
  const vk::Results& r = d.results;
  const vk::Model& m = d.model;

  json& result = ArrayAt(out, "HashiraResult");
  json& snow = ArrayAt(out, "HashiraResultSnow");
  json& order = ArrayAt(out, "HashiraOrder");
  json& orderY = ArrayAt(out, "HashiraOrderY");
  json& kaishu = ArrayAt(out, "KaishuBits");
  json& chuui = ArrayAt(out, "ChuuiBits");
  json& bangou = ArrayAt(out, "KabeBangou");
  json& useX = ArrayAt(out, "ToorishinnUseX");
  json& useY = ArrayAt(out, "ToorishinnUseY");
  for (int s = 0; s < vk::StoreyCount; ++s) {
    const int n = vk::calc::ElementCount(m.Hashira, plan, s);
    json& rs = Slot(result, s);
    json& ss = Slot(snow, s);
    if (!rs.is_array()) rs = json::array();
    if (!ss.is_array()) ss = json::array();
    json o = json::array(), oy = json::array();
    for (int i = 0; i < n; ++i) {
      const vk::HashiraResultRec& h = r.HashiraResult[plan][s][i];
      // Assigning keys turns a null slot into an object and keeps keys that another dump wrote to
      // the same column.
      json& c = Slot(rs, i);
      c["Pw1X"] = h.Pw1X;
      c["Pw1Y"] = h.Pw1Y;
      c["A1X"] = h.A1X;
      c["A1Y"] = h.A1Y;
      c["BCoef1"] = h.BCoef1;
      c["LCoef"] = h.LCoef;
      c["ToX"] = h.ToX;
      c["ToY"] = h.ToY;
      c["NchiX"] = h.NchiX;
      c["NchiY"] = h.NchiY;
      // Both start and count are clamped so the list stays inside HashiraUe2. For example, start 5
      // with count 100 is cut to HashiraUeMax2 − 5 entries.
      const int start2 = std::clamp(h.UeStart2, 0, vk::HashiraUeMax2);
      DumpList(r.HashiraUe2[plan][s] + start2,
               std::clamp(h.UeCount2, 0, vk::HashiraUeMax2 - start2), '2', c);
      const int start3 = std::clamp(h.UeStart3, 0, vk::HashiraUeMax3);
      // List 3 is stored per plan rather than per storey, so it is dumped only on storey 0; higher
      // storeys get an empty list.
      DumpList(r.HashiraUe3[plan] + start3,
               s == 0 ? std::clamp(h.UeCount3, 0, vk::HashiraUeMax3 - start3) : 0, '3', c);
      const vk::HashiraResultSnowRec& w = r.HashiraResultSnow[plan][s][i];
      json& sc = Slot(ss, i);
      sc["LCoef"] = w.LCoef;
      sc["ToX"] = w.ToX;
      sc["ToY"] = w.ToY;
      sc["NchiX"] = w.NchiX;
      sc["NchiY"] = w.NchiY;
      o.push_back(r.HashiraOrder[plan][s][i]);
      oy.push_back(r.HashiraOrderY[plan][s][i]);
    }
    Slot(order, s) = std::move(o);
    Slot(orderY, s) = std::move(oy);

    const int nw = vk::calc::ElementCount(m.Kabe, plan, s);
    json kb = json::array(), cb = json::array(), no = json::array();
    for (int w = 0; w < nw; ++w) {
      // Only element [0] of each wall's properties is dumped.
      const vk::KabePropRec& kp = r.KabeProp[plan][s][w][0];
      kb.push_back(kp.KaishuBits);
      cb.push_back(kp.ChuuiBits);
      no.push_back(kp.KabeBangou);
    }
    Slot(kaishu, s) = std::move(kb);
    Slot(chuui, s) = std::move(cb);
    Slot(bangou, s) = std::move(no);

    json ux = json::array(), uy = json::array();
    for (int k = 0; k < vk::LineCount; ++k) {
      ux.push_back(r.ToorishinnUseX[plan][s][k]);
      uy.push_back(r.ToorishinnUseY[plan][s][k]);
    }
    Slot(useX, s) = std::move(ux);
    Slot(useY, s) = std::move(uy);
  }

  json ng = json::array(), ngx = json::array(), ngy = json::array();
  for (int s = 0; s < vk::StoreyCount; ++s) {
    ng.push_back(r.HikinukiNG[plan][s]);
    ngx.push_back(r.HikinukiNGX[plan][s]);
    ngy.push_back(r.HikinukiNGY[plan][s]);
  }
  out["HikinukiNG"] = std::move(ng);
  out["HikinukiNGX"] = std::move(ngx);
  out["HikinukiNGY"] = std::move(ngy);

  // The clamped counts bound the list slices, while the raw counts are written out as they are.
  const int nx = std::clamp(r.ToorishinnUsedCountX[plan], 0, vk::ToorishinnCountX);
  const int ny = std::clamp(r.ToorishinnUsedCountY[plan], 0, vk::ToorishinnCountY);
  out["ToorishinnUsedCountX"] = r.ToorishinnUsedCountX[plan];
  out["ToorishinnUsedCountY"] = r.ToorishinnUsedCountY[plan];
  out["ToorishinnUsedListX"] =
      json(std::vector<int>(r.ToorishinnUsedListX[plan], r.ToorishinnUsedListX[plan] + nx));
  out["ToorishinnUsedListY"] =
      json(std::vector<int>(r.ToorishinnUsedListY[plan], r.ToorishinnUsedListY[plan] + ny));

  const vk::LnflagLabel label = vk::ComputeLnflag(d, plan);
  json& panel = out["panel"];
  // Other panel keys are kept; only Lnflag is overwritten.
  if (!panel.is_object()) panel = json::object();
  panel["Lnflag"] = {{"text", label.caption}, {"color", HexColor(label.color)}};
}

}  // namespace vkcalc
