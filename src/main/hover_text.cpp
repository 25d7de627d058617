/*
 * Builds the UTF-8 status-line text for the element under the pointer, and for grid strips and
 * grid lines, by looking the element up by index in the tables of the plan and storey the
 * document's view shows. Each text is one FormatC call over the element's grid-line names, words
 * from the fixed label tables below and names from the document's spec tables. A label or name
 * index outside its table gives an empty word, through Word, RowName, FloorName, NameX and NameY.
 * The element index itself is not checked, so callers must pass one inside its table. Column texts
 * also read the calculation results, so they show the last calculation.
 */
#include "main/hover_text.h"

#include <cstddef>

#include "calc/joint_class.h"
#include "elements/yuka.h"
#include "model/text.h"
#include "platform/number_text.h"

namespace vk {

namespace {

const char* const kHashiraKinds[4] = {"", "管柱", "通し柱(1-2)", "通し柱(2-3)"};
const char* const kCornerModes[3] = {"自動", "指定", "指定"};
const char* const kSpecies[3] = {"スギ", "ヒノキ", "ケヤキ"};
const char* const kSections[6] = {"＜120mm", "≧120mm", "≧135mm", "≧150mm", "≧180mm", "≧240mm"};
const char* const kRekka[3] = {"劣化", "部分", "なし"};
const char* const kStoreyPositions[2] = {"最上階", "２階建ての１階"};
const char* const kKisoClasses[3] = {"基Ⅰ", "基Ⅱ", "基Ⅲ"};
const char* const kKisoKinds[3] = {"基礎Ⅰ", "基礎Ⅱ", "基礎Ⅲ"};
const char* const kYagiriShapes[3] = {"片流れ", "両流れ", "ﾊﾟﾗﾍﾟｯﾄ"};
const char* const kKabeClasses[16] = {
    "外周壁無開口壁",   "外周壁マド＜１ｍ",   "外周壁マド＜２ｍ",   "外周壁マド＞２ｍ",
    "外周壁戸＜１ｍ",   "外周壁戸＜２ｍ",     "外周壁戸＞２ｍ",     "外周壁全開口壁",
    "間仕切壁無開口壁", "間仕切壁マド＜１ｍ", "間仕切壁マド＜２ｍ", "間仕切壁マド＞２ｍ",
    "間仕切壁戸＜１ｍ", "間仕切壁戸＜２ｍ",   "間仕切壁戸＞２ｍ",   "間仕切壁全開口壁"};
// The brace named for each position of the wall dialogs' brace list.
constexpr int kBraceRowOfPosition[11] = {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12};

// Word i of a table, or "" outside it.
template <std::size_t N>
const char* Word(const char* const (&table)[N], int i) {
  // The i >= 0 test comes first, so a negative i never wraps when cast to size_t. Example:
  // Word(kRekka, 3) gives "" and Word(kRekka, 2) gives "なし".
  return i >= 0 && static_cast<std::size_t>(i) < N ? table[i] : "";
}

std::string U8(std::u16string_view s) { return Utf8FromU16(s); }

std::string NameX(const Document& d, int i) {
  // X names are bounded by ToorishinnCountX and Y names by ToorishinnCountY, so a coordinate of -1
  // or past the last line prints as an empty name.
  return i >= 0 && i < ToorishinnCountX ? U8(TextOf(d.grid.ToorishinnNameX[i])) : std::string();
}
std::string NameY(const Document& d, int j) {
  return j >= 0 && j < ToorishinnCountY ? U8(TextOf(d.grid.ToorishinnNameY[j])) : std::string();
}

int Plan(const Document& d) { return d.view.PlanMode; }
int Storey(const Document& d) { return d.view.EditStorey; }

template <typename Rec, std::size_t N>
std::string RowName(const Rec (&table)[N], int row) {
  return row >= 0 && static_cast<std::size_t>(row) < N ? U8(TextOf(table[row].name))
                                                       : std::string();
}

// A facing, brace or mud-wall row: 無し for row 0.
template <typename Rec, std::size_t N>
std::string ElementName(const Rec (&table)[N], int row) {
  return row == 0 ? std::string("無し") : RowName(table, row);
}

// Floor and horizontal-brace names are fixed-width rows of FloorNameLen characters, so TextOf is
// given that length.
std::string FloorName(const char16_t (*names)[FloorNameLen], int rows, int i) {
  return i >= 0 && i < rows ? U8(TextOf(names[i], FloorNameLen)) : std::string();
}

// The two words of "仕様:" of a roof or floor area.
const char* YukaWeightWord(int code) {
  // The code passes through two lookups: code to radio position or kind, then position or kind to
  // label. Codes outside 0..19 give "".
  return code >= 0 && code < 20 ? YukaWeightLabels[YukaCodeWeightRadio[code]] : "";
}
const char* YukaKindWord(int code) {
  return code >= 0 && code < 20 ? YukaKindLabels[YukaCodeKind[code]] : "";
}

// The values of an area that are not 0.

template <typename Rec>
std::string YukaAdditions(const Rec& r) {
  // Only the values that are not 0 are appended, always in this order, so an area with all four at
  // 0 shows just its spec. Loads print with their sign, e.g. +1200.
  std::string s;
  if (r.liveLoad != 0) s += FormatC("　積載荷重:%+6.0f", r.liveLoad);
  if (r.addedLoad != 0) s += FormatC("　追加荷重:%+6.0f", r.addedLoad);
  if (r.slope != 0) s += FormatC(" 勾配:%5.2f/1.0", r.slope);
  if (r.deadLoad != 0) s += FormatC(" 固定荷重:%6.2fN/㎡", r.deadLoad);
  return s;
}

std::string ShiyouWords(const Document& d, int code, std::string* hiuchi) {
  // The code packs the horizontal-brace row above the floor row.
  const int spec = code >= 0 ? code % 32 : -1;
  const int brace = code >= 0 ? code / 32 : -1;
  *hiuchi = FloorName(d.tables.HiuchiNames, HiuchiRows, brace);
  return FloorName(d.tables.YukaShiyouNames, YukaShiyouRows, spec);
}

}  // namespace

int RequiredJointClass(double v, bool byForce) {
  // The caller's method setting picks the scale: the force scale for v in kN, otherwise the
  // N-value scale.
  return byForce ? JointClassOfForce(v) : JointClassOfN(v, false);
}

std::string HoverTextGridStrip(const Document& d, bool xStrip, int subMode, int cell) {
  const Model& m = d.model;
  // Cell 0 has no line before it, so only cells 1..ToorishinnCountX - 1 produce text; the strip is
  // between cell - 1 and cell.
  if (cell < 1 || cell >= ToorishinnCountX) return std::string();
  if (xStrip) {
    // Sub-mode 0 gives the add text and every other sub-mode the change text; in the Y branch
    // sub-mode 2 plays the same part.
    const char* fmt =
        subMode == 0 ? "Ｘ座標追加　%s,%s　間隔:%5.3f" : "Ｘ座標変更　%s,%s　間隔:%5.3f";
    return FormatC(fmt, NameX(d, cell - 1).c_str(), NameX(d, cell).c_str(),
                   m.ToorishinnX[cell] - m.ToorishinnX[cell - 1]);
  }
  const char* fmt =
      subMode == 2 ? "Ｙ座標追加　%s,%s　間隔:%5.3f" : "Ｙ座標変更　%s,%s　間隔:%5.3f";
  // Y names are given as cell then cell - 1, the reverse of the X order; the spacing is still line
  // cell minus line cell - 1.
  return FormatC(fmt, NameY(d, cell).c_str(), NameY(d, cell - 1).c_str(),
                 m.ToorishinnY[cell] - m.ToorishinnY[cell - 1]);
}

std::string HoverTextGridLine(const Document& d, bool xLine, int m) {
  return xLine ? FormatC("Ｙ軸変更・消去　%s", NameX(d, m).c_str())
               : FormatC("Ｘ軸変更・消去　%s", NameY(d, m).c_str());
}

std::string HoverTextHashira(const Document& d, int index, const char16_t (*setsuSymbols)[8]) {
  const int p = Plan(d), s = Storey(d);
  const HashiraRec& h = d.model.Hashira.rec[p][s][index];
  const HashiraResultRec& res = d.results.HashiraResult[p][s][index];
  // The node value is read only for a column whose coordinates lie inside the node grid; otherwise
  // 0, which prints as 一般柱 and 最上階. A negative node prints 出隅柱, and an absolute value of 256 or
  // more prints ２階建ての１階.
  const int node = h.x >= 0 && h.x < NodeGridSize && h.y >= 0 && h.y < NodeGridSize
                       ? d.results.NodeGrid[p][s][h.x][h.y]
                       : 0;
  // HikinukiMethod 1 uses the pull-out forces, any other value the N values. v is the larger of
  // the X and Y results, e.g. ToX 3.2 and ToY 5.1 give 5.1.
  const bool byForce = d.settings.HikinukiMethod == 1;
  // The normal set only, never the snow twins.
  const double v = byForce ? (res.ToX > res.ToY ? res.ToX : res.ToY)
                           : (res.NchiX > res.NchiY ? res.NchiX : res.NchiY);
  // Symbols passed in from the column dialogs take precedence over the ones held in the view.
  const char16_t(*symbols)[8] = setsuSymbols ? setsuSymbols : d.view.HashiraSetsuSymbols;
  const std::string symbol =
      h.setsu >= 0 && h.setsu < SetsuRows ? U8(TextOf(symbols[h.setsu], 8)) : std::string();
  // An out-of-range setsu row prints an empty symbol but still reads Ta from row 0, so the fitted
  // class never indexes outside the table.
  const double ta = d.tables.SetsuTable[h.setsu >= 0 && h.setsu < SetsuRows ? h.setsu : 0].Ta;
  // The fitted class always goes through the force scale, whichever method the required class
  // used.
  const int fitted = JointClassOfForce(ta);
  // sectionY is stored one above its index with 0 meaning the X section: sectionY 0 reuses
  // sectionX, while sectionY 3 gives index 2.
  const int sectionY = h.sectionY != 0 ? h.sectionY - 1 : h.sectionX;
  return FormatC(
      "柱　(%s,%s)   柱の種類:%s  金物仕様:%s  出隅柱:%s(%s)　位置:%s　引き抜き力:%5.3f　"
      "接合部必要金物:%s 接合部取付金物:%s 材種:%s 断面:%s×%s　劣化：%s　%s",
      NameX(d, h.x).c_str(), NameY(d, h.y).c_str(), Word(kHashiraKinds, h.kind), symbol.c_str(),
      Word(kCornerModes, h.corner), node < 0 ? "出隅柱" : "一般柱",
      (node >= 256 || node <= -256) ? "２階建ての１階" : "最上階", v,
      U8(JointClassNames[RequiredJointClass(v, byForce)]).c_str(),
      U8(JointClassSymbols[fitted]).c_str(),
      Word(kSpecies, h.species), Word(kSections, h.sectionX), Word(kSections, sectionY),
      Word(kRekka, h.deterioration), res.HashiraMinusFlag ? "折損の可能性あり" : "");
}

std::string HoverTextKabe(const Document& d, int index) {
  const int p = Plan(d), s = Storey(d);
  const KabeRec& w = d.model.Kabe.rec[p][s][index];
  // The wall's class, storey position and foundation class come from the first result record of
  // this wall.
  const KabePropRec& kp = d.results.KabeProp[p][s][index][0];
  const SpecTables& t = d.tables;
  // Position 0 is 無し; positions 1..BraceKindCount - 1 map through kBraceRowOfPosition to a brace
  // table row, e.g. position 5 to row 6; anything else prints empty.
  const std::string brace = w.braceKind == 0 ? std::string("無し")
                            : w.braceKind > 0 && w.braceKind < BraceKindCount
                                ? RowName(t.SujiTable, kBraceRowOfPosition[w.braceKind])
                                : std::string();
  return FormatC(
      "壁　(%s,%s)-(%s,%s)　壁の評価:%s　左上面材:%s　右下面材:%s　筋かい:%s　土壁:%s　"
      "軸組劣化:%s　位置:%s　基礎:%s",
      NameX(d, w.x1).c_str(), NameY(d, w.y1).c_str(), NameX(d, w.x2).c_str(),
      NameY(d, w.y2).c_str(), Word(kKabeClasses, kp.KabeClass),
      ElementName(t.MenzaiTable, w.facingRowA).c_str(),
      ElementName(t.MenzaiTable, w.facingRowB).c_str(), brace.c_str(),
      ElementName(t.TsuchiTable, w.mudRow).c_str(),
      Word(kRekka, KabeRekkaJikugumi(w.deterioration)), Word(kStoreyPositions, kp.UekaiYukaFlag),
      Word(kKisoClasses, kp.KisoClassKabe));
}

std::string HoverTextYukaRect(const Document& d, int index) {
  const YukaRectRec& r = d.model.YukaRect.rec[Plan(d)][Storey(d)][index];
  // The weight word and the kind word are joined with no gap, then the nonzero extra values
  // follow.
  return FormatC("床（矩形）　(%s,%s)-(%s,%s)　仕様:%s%s", NameX(d, r.x1).c_str(),
                 NameY(d, r.y1).c_str(), NameX(d, r.x2).c_str(), NameY(d, r.y2).c_str(),
                 YukaWeightWord(r.specCode), YukaKindWord(r.specCode)) +
         YukaAdditions(r);
}

std::string HoverTextYukaTri(const Document& d, int index) {
  const YukaTriRec& r = d.model.YukaTri.rec[Plan(d)][Storey(d)][index];
  return FormatC("床（三角形）　(%s,%s)-(%s,%s)-(%s,%s)　仕様:%s%s", NameX(d, r.x1).c_str(),
                 NameY(d, r.y1).c_str(), NameX(d, r.x2).c_str(), NameY(d, r.y2).c_str(),
                 NameX(d, r.x3).c_str(), NameY(d, r.y3).c_str(), YukaWeightWord(r.specCode),
                 YukaKindWord(r.specCode)) +
         YukaAdditions(r);
}

std::string HoverTextYukaShiyouRect(const Document& d, int index) {
  const YukaShiyouRectRec& r = d.model.YukaShiyouRect.rec[Plan(d)][Storey(d)][index];
  std::string hiuchi;
  // ShiyouWords fills hiuchi before spec is used, so both words come from the same code.
  const std::string spec = ShiyouWords(d, r.code, &hiuchi);
  return FormatC("床剛性（矩形）　(%s,%s)-(%s,%s)　仕様:%s　火打ち:%s", NameX(d, r.x1).c_str(),
                 NameY(d, r.y1).c_str(), NameX(d, r.x2).c_str(), NameY(d, r.y2).c_str(),
                 spec.c_str(), hiuchi.c_str());
}

std::string HoverTextYukaShiyouTri(const Document& d, int index) {
  const YukaShiyouTriRec& r = d.model.YukaShiyouTri.rec[Plan(d)][Storey(d)][index];
  std::string hiuchi;
  const std::string spec = ShiyouWords(d, r.code, &hiuchi);
  return FormatC("床剛性（三角形）　(%s,%s)-(%s,%s)-(%s,%s)　仕様:%s　火打ち:%s",
                 NameX(d, r.x1).c_str(), NameY(d, r.y1).c_str(), NameX(d, r.x2).c_str(),
                 NameY(d, r.y2).c_str(), NameX(d, r.x3).c_str(), NameY(d, r.y3).c_str(),
                 spec.c_str(), hiuchi.c_str());
}

std::string HoverTextMoji(const Document& d, int index) {
  const MojiRec& r = d.model.Moji.rec[Plan(d)][Storey(d)][index];
  return FormatC("室名等　(%s,%s)-(%s,%s)　%s", NameX(d, r.x1).c_str(), NameY(d, r.y1).c_str(),
                 NameX(d, r.x2).c_str(), NameY(d, r.y2).c_str(), U8(TextOf(r.text)).c_str());
}

// The system defines no text for a foundation; its points and class tell
// the user what a right click would re-enter, as for the other kinds.
std::string HoverTextKiso(const Document& d, int index) {
  const KisoRec& r = d.model.Kiso.rec[Plan(d)][Storey(d)][index];
  // The kind indexes kKisoKinds, so kinds 0..2 print a name and any other kind prints nothing.
  return FormatC("基礎　(%s,%s)-(%s,%s)　%s", NameX(d, r.x1).c_str(), NameY(d, r.y1).c_str(),
                 NameX(d, r.x2).c_str(), NameY(d, r.y2).c_str(), Word(kKisoKinds, r.kind));
}

std::string HoverTextSen(const Document& d, int index) {
  const SenRec& r = d.model.Sen.rec[Plan(d)][Storey(d)][index];
  // A free line has no attributes, so its text is its two points alone.
  return FormatC("自由線　(%s,%s)-(%s,%s)", NameX(d, r.x1).c_str(), NameY(d, r.y1).c_str(),
                 NameX(d, r.x2).c_str(), NameY(d, r.y2).c_str());
}

std::string HoverTextYagiri(const Document& d, int index) {
  const YagiriRec& r = d.model.Yagiri.rec[Plan(d)][Storey(d)][index];
  // Weight prints with no decimals and slope and height with two; the weight class uses the same
  // labels as the floor areas.
  return FormatC("矢切等　(%s,%s)-(%s,%s)　種類:%s%s 固定荷重:%6.0fN/㎡ 勾配:%5.2f/1.0 高さ:%5.2f",
                 NameX(d, r.x1).c_str(), NameY(d, r.y1).c_str(), NameX(d, r.x2).c_str(),
                 NameY(d, r.y2).c_str(), Word(YukaWeightLabels, r.weightClass),
                 Word(kYagiriShapes, r.shape), r.weight, r.slope, r.height);
}

}  // namespace vk
