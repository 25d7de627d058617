// vkcalc eval CASES.json: evaluates the one-wall functions for a list of
// cases and prints the list back with "result" added to each case.
//   [{"function": "KabeTairyoku" | "KabeGousei" | "KabeBairitsu",
//     "args": [the 22 arguments in their order],
//     "settings": {"ShindanHou": 1, "Kaiteiban": 0, "Kaidaka": 2.8}}, ...]
// The built-in element tables are used; "Kaidaka" is the height of the
// storey that argument 18 names.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "calc/kabe_tairyoku.h"
#include "commands.h"
#include "model/spec_tables.h"

namespace vkcalc {

namespace {

using nlohmann::json;

// Requires a list of exactly 22 entries and reads them by position. get<int> converts a
// non-integer number, while a string or other non-number throws and ends the run through CmdEval's
// catch. A missing "args" arrives as null and fails the list check.
vk::KabeArgs ArgsOf(const json& a) {
  if (!a.is_array() || a.size() != 22)
    throw std::runtime_error("\"args\" must hold the 22 arguments");
  auto i = [&](int n) { return a.at(n).get<int>(); };
  auto d = [&](int n) { return a.at(n).get<double>(); };
  vk::KabeArgs k;
  k.opening = i(0);
  k.noStrength = i(1);
  k.braceKind = i(2);
  k.braceEnd = i(3);
  k.braceCross = i(4);
  k.mudRow = i(5);
  k.facingRowA = i(6);
  k.facingRowB = i(7);
  k.furringA = i(8);
  k.furringB = i(9);
  k.height = d(10);
  k.braceHeight = d(11);
  k.mudHeight = d(12);
  k.facingHeightA = d(13);
  k.facingHeightB = d(14);
  k.length = d(15);
  k.selector = i(16);
  k.storey = i(17);
  k.countA = i(18);
  k.countB = i(19);
  k.deterioration = i(20);
  k.partialFacing = i(21);
  return k;
}

// A null settings value keeps every default, and missing keys keep theirs through value(). Kaidaka
// is stored only for the case's storey argument and only when that storey lies in
// 0..StoreyCount-1; a storey of -1, for instance, drops it without error.
vk::KabeFuncSettings SettingsOf(const json& s, int storey) {
  vk::KabeFuncSettings fs;
  if (s.is_null()) return fs;
  if (!s.is_object()) throw std::runtime_error("\"settings\" must be an object");
  fs.ShindanHou = s.value("ShindanHou", fs.ShindanHou);
  fs.Kaiteiban = s.value("Kaiteiban", fs.Kaiteiban);
  if (s.contains("Kaidaka") && storey >= 0 && storey < vk::StoreyCount)
    fs.Kaidaka[storey] = s.at("Kaidaka").get<double>();
  return fs;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the file cannot be opened or parsed or any case
// fails, and 0 after printing. A failing case stops the run with nothing on standard output, so
// the results of earlier cases are lost too.
int CmdEval(const Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: vkcalc eval CASES.json\n");
    return 2;
  }
  std::ifstream in(args[0]);
  if (!in) {
    std::fprintf(stderr, "vkcalc eval: cannot read %s\n", args[0].c_str());
    return 1;
  }
  json cases;
  try {
    cases = json::parse(in);
    if (!cases.is_array()) throw std::runtime_error("the cases must be a JSON list");
    // The tables object is static, yet InitSpecTables runs again on every call.
    static vk::SpecTables tables;
    vk::InitSpecTables(tables);
    for (std::size_t n = 0; n < cases.size(); ++n) {
      json& c = cases[n];
      if (!c.is_object()) throw std::runtime_error("case " + std::to_string(n) + " is no object");
      const std::string fn = c.value("function", "");
      // Args and settings are parsed before the function name is checked, so a case with bad args
      // reports that error even when its function name is unknown.
      const vk::KabeArgs a = ArgsOf(c.value("args", json()));
      const vk::KabeFuncSettings fs = SettingsOf(c.value("settings", json()), a.storey);
      if (fn == "KabeTairyoku")
        c["result"] = vk::KabeTairyoku(tables, fs, a);
      else if (fn == "KabeGousei")
        c["result"] = vk::KabeGousei(tables, fs, a);
      else if (fn == "KabeBairitsu")
        c["result"] = vk::KabeBairitsu(tables, fs, a);
      else
        throw std::runtime_error("case " + std::to_string(n) + ": unknown function \"" + fn + "\"");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vkcalc eval: %s\n", e.what());
    return 1;
  }
  // The output is the parsed list itself with "result" added to each case, indented by two spaces.
  std::printf("%s\n", cases.dump(2).c_str());
  return 0;
}

}  // namespace vkcalc
