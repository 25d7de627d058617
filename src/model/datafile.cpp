#include "model/datafile.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <system_error>
#include <type_traits>

#include "model/datafile_fields.h"
#include "model/datafile_io.h"
#include "model/datafile_older.h"
#include "model/file_store.h"
#include "model/house_ranges.h"
#include "model/text.h"
#include "platform/ui.h"

namespace vk {

const char* const kElementKindNames[ElementKindCount] = {
    "Hashira",        "Kabe",          "SpareLineA", "Yagiri", "YukaRect", "YukaTri",
    "YukaShiyouRect", "YukaShiyouTri", "Moji",       "Kiso",   "Sen",      "SpareLineB"};

const char* const kPlanLabels[PlanCount] = {"現況", "改修案１", "改修案２"};

std::string RecordPlace(int kind, int plan, int storey, int index) {
  static constexpr const char* kKindLabels[ElementKindCount] = {
      "柱",       "壁",       "予備線A",          "矢切",
      "屋根・床（長方形）", "屋根・床（三角形）", "床仕様（長方形）", "床仕様（三角形）",
      "文字",     "基礎",     "線",               "予備線B"};
  std::string s = kPlanLabels[plan];
  s += " " + std::to_string(storey + 1) + "階 ";
  s += kKindLabels[kind];
  if (index >= 0) s += " " + std::to_string(index + 1) + " 件目";
  return s;
}

std::string CountFaultText(int kind, int plan, int storey, int64_t n) {
  const std::string s = RecordPlace(kind, plan, storey) + "の件数 " + std::to_string(n);
  if (n < 0) return s + " が負の値です。";
  return s + " が上限 " + std::to_string(kElementCapacity[kind]) + " を超えています。";
}

namespace {

using namespace datafile_fields;

constexpr int kGridMax = ToorishinnCountX - 1;
static_assert(ToorishinnCountX == ToorishinnCountY);

// Everything in Model after the element tables (grid, per-plan data) is
// copied as one block, so a field added there later is staged too.
static_assert(std::is_standard_layout_v<Model>);
static_assert(std::is_trivially_copyable_v<Model>);
static_assert(offsetof(Model, ToorishinnX) >=
                  offsetof(Model, SpareLineB) + sizeof(Model::SpareLineB),
              "the grid must follow the element tables");
constexpr std::size_t kModelTail = offsetof(Model, ToorishinnX);

void CopyModelTail(Model& dst, const Model& src) {
  std::memcpy(reinterpret_cast<char*>(&dst) + kModelTail,
              reinterpret_cast<const char*>(&src) + kModelTail, sizeof(Model) - kModelTail);
}

// ---- Validation -------------------------------------------------------------

bool GridOk(int32_t i) { return io::InRange(i, 0, kGridMax); }

// The grid points of a record: a point off the grid has no place on the
// sheet and refuses the file.
template <typename R>
bool EndsOnGrid(const R& r) {
  return GridOk(r.x1) && GridOk(r.y1) && GridOk(r.x2) && GridOk(r.y2);
}
template <typename R>
bool CornersOnGrid(const R& r) {
  return EndsOnGrid(r) && GridOk(r.x3) && GridOk(r.y3);
}

bool OnGrid(const HashiraRec& r) { return GridOk(r.x) && GridOk(r.y); }
bool OnGrid(const KabeRec& r) { return EndsOnGrid(r); }
bool OnGrid(const SpareLineARec& r) { return EndsOnGrid(r); }
bool OnGrid(const YagiriRec& r) { return EndsOnGrid(r); }
bool OnGrid(const YukaRectRec& r) { return EndsOnGrid(r); }
bool OnGrid(const YukaTriRec& r) { return CornersOnGrid(r); }
bool OnGrid(const YukaShiyouRectRec& r) { return EndsOnGrid(r); }
bool OnGrid(const YukaShiyouTriRec& r) { return CornersOnGrid(r); }
bool OnGrid(const MojiRec& r) { return EndsOnGrid(r); }
bool OnGrid(const KisoRec& r) { return EndsOnGrid(r); }
bool OnGrid(const SenRec& r) { return EndsOnGrid(r); }
bool OnGrid(const SpareLineBRec& r) { return EndsOnGrid(r); }

// The codes of a record that select a row of a table or an entry of a
// list. Older programs wrote codes past the tables of this one; such a
// value is kept as stored (and written back unchanged), and every lookup
// with it stays within its table.
bool CodesInTables(const HashiraRec& r) {
  return io::InRange(r.setsu, 0, SetsuRows - 1) && io::InRange(r.sectionX, 0, 5) &&
         io::InRange(r.sectionY, 0, 6);
}
bool CodesInTables(const KabeRec& r) {
  return io::InRange(r.braceKind, 0, 10) && io::InRange(r.mudRow, 0, 5) &&
         io::InRange(r.facingRowA, 0, MenzaiRows - 1) &&
         io::InRange(r.facingRowB, 0, MenzaiRows - 1);
}
bool YukaSpecOk(int32_t code) { return io::InRange(code, 0, 19); }
bool CodesInTables(const YukaRectRec& r) { return YukaSpecOk(r.specCode); }
bool CodesInTables(const YukaTriRec& r) { return YukaSpecOk(r.specCode); }
// hiuchi × 32 + spec, with a floor-board row and a horizontal-brace row.
bool FloorSpecCodeOk(int32_t code) {
  return code >= 0 && code % 32 < YukaShiyouRows && code / 32 < HiuchiRows;
}
bool CodesInTables(const YukaShiyouRectRec& r) { return FloorSpecCodeOk(r.code); }
bool CodesInTables(const YukaShiyouTriRec& r) { return FloorSpecCodeOk(r.code); }
bool CodesInTables(const KisoRec& r) { return io::InRange(r.kind, 0, 2); }
template <typename R>
bool CodesInTables(const R&) {
  return true;
}

void WriteCounts(io::FieldWriter& w, const Model& m) {
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int kind : ytc::kCountLineOrder)
        WithTable(m, kind, [&](const auto& t) { w.Int(CountOf(t, p, s), 5); });
}

}  // namespace

// ---- Writing ------------------------------------------------------------------

std::vector<uint8_t> SaveDataFile(const Document& d) {
  io::FieldWriter w;
  Out out{w};
  w.Raw(std::string_view(kMagicYtc, sizeof kMagicYtc));  // "ytc" and its NUL
  YousoTableBlock(out, d);
  GridBlock(out, d);
  WriteCounts(w, d.model);
  ForEachElementTable(d.model, [&](const auto& t) { TableLines(out, t); });
  w.Raw(std::string_view(kMarkerText, sizeof kMarkerText));
  ModeBlock(out, d);
  KihonFirst(out, d);
  ExtensionBlock(out, d);
  KihonSecond(out, d);
  DesignerField(out, d);
  SetsuTableBlock(out, d);
  return w.Take();
}

void SaveDataFile(const Document& d, std::ostream& out) {
  const std::vector<uint8_t> bytes = SaveDataFile(d);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool SaveDataFileToPath(Document& d, const std::filesystem::path& path, UserInterface& ui,
                        bool makeBackup, ReplaceResult* result) {
  const std::vector<uint8_t> bytes = SaveDataFile(d);
  ReplaceResult r;
  if (!WriteFileReplacing(path, bytes, makeBackup, r)) {
    ShowSaveFailedMessage(ui, path, r);
    if (result) *result = r;
    return false;
  }
  d.view.DataModified = 0;
  if (result)
    *result = r;
  else
    ShowSaveNoteMessage(ui, r);
  return true;
}

// ---- Reading ------------------------------------------------------------------

namespace {

constexpr std::string_view kDamagedText = "データが異常です。\n\n読み込みを中止します。";

// The detail of the load in progress (one load at a time, on one thread).
thread_local std::string g_loadFault;
// The values the load in progress changed, one line each.
thread_local std::vector<std::string> g_loadChanges;

// A fault the reader left no note for, told by its kind.
std::string LoadFaultText(LoadFault fault) {
  switch (fault) {
    case LoadFault::Short:
      return "ファイルが途中で切れています。";
    case LoadFault::Marker:
      return "区切りの「[kihon]」が決まった位置にありません。";
    case LoadFault::Count:
      return "要素の件数が表の上限を超えています。";
    case LoadFault::Index:
      return "格子の番号、表示中の案または階数が範囲外です。";
    case LoadFault::Range:
      return "家の値が範囲外です。";
    case LoadFault::Extra:
      return "家のデータの後ろに余分なバイトがあります。";
    case LoadFault::None:
      break;
  }
  return {};
}

}  // namespace

void ShowDamagedFileMessage(UserInterface& ui) {
  ui.Message("読込ファイルエラー", kDamagedText, MsgIcon::Question, MsgButtons::Ok);
}

void ShowDamagedFileMessage(UserInterface& ui, std::string_view detail) {
  if (detail.empty()) return ShowDamagedFileMessage(ui);
  std::string text(kDamagedText);
  text += "\n\n";
  text += detail;
  ui.Message("読込ファイルエラー", text, MsgIcon::Question, MsgButtons::Ok);
}

void ShowDamagedFileMessage(UserInterface& ui, const std::filesystem::path& path,
                            std::string_view detail) {
  ui.Message("読込ファイルエラー", FileMessageText(kDamagedText, path, detail), MsgIcon::Question,
             MsgButtons::Ok);
}

void NoteLoadFault(std::string detail) {
  if (g_loadFault.empty()) g_loadFault = std::move(detail);
}

std::string FieldFaultText(const io::FieldReader& r, std::string_view place,
                           std::size_t fileOffset) {
  std::string s(place);
  if (!s.empty()) s += "の";
  s += "欄（ファイルの " + std::to_string(fileOffset + 1) + " バイト目）";
  switch (r.fault()) {
    case io::FieldFault::NotNumber:
      return s + "が数値ではありません。";
    case io::FieldFault::OutOfRange:
      return s + "の値が大きすぎます。";
    case io::FieldFault::Short:
      return s + "の途中でファイルが終わっています。";
    case io::FieldFault::NoNul:
      return s + "の数値が欄の幅を超えているか、数値の後ろの区切り（NUL）が壊れています。";
    case io::FieldFault::None:
      break;
  }
  return {};
}

void NoteFieldFault(const io::FieldReader& r, std::string_view place) {
  if (r.fault() == io::FieldFault::None) return;
  NoteLoadFault(FieldFaultText(r, place, r.faultAt() + kMagicSize));
}

bool AtEndOfHouse(const io::FieldReader& r) {
  if (r.remaining() == 0) return true;
  NoteLoadFault("家のデータは " + std::to_string(r.pos() + kMagicSize) +
                " バイト目で終わりますが、その後ろに " + std::to_string(r.remaining()) +
                " バイトの余分なデータがあります。");
  return false;
}

void NoteLoadChange(std::string line) { g_loadChanges.push_back(std::move(line)); }

void ShowLoadChangesMessage(UserInterface& ui, const std::vector<std::string>& lines,
                            bool currentLayout) {
  // A file of the current layout holds such a value only when something
  // other than the program wrote it.
  std::string text = currentLayout ? "ファイルの値を次のように直して読み込みました。"
                                   : "古い形式の値を次のように直して読み込みました。";
  constexpr std::size_t kShown = 10;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += "\n" + lines[i];
  if (lines.size() > kShown)
    text += "\nほかに " + std::to_string(lines.size() - kShown) + " 件あります。";
  ui.Message("読込ファイル確認", text, MsgIcon::Information, MsgButtons::Ok);
}

void ShowValuesOutsideTablesMessage(UserInterface& ui) {
  ui.Message("読込ファイル確認",
             "表の範囲外の値（部材・仕様・金物・断面の番号）を含むデータです。\n\n"
             "値はそのまま保存します。計算と表示では表の範囲内で扱います。",
             MsgIcon::Information, MsgButtons::Ok);
}

void ShowUnreadableFileMessage(UserInterface& ui) {
  ui.Message(kUnreadableCaption, kUnreadableText, MsgIcon::Information, MsgButtons::Ok);
}

void ShowUnreadableFileMessage(UserInterface& ui, std::string_view reason) {
  std::string text(kUnreadableText);
  text += "\n\n";
  text += reason;
  ui.Message(kUnreadableCaption, text, MsgIcon::Information, MsgButtons::Ok);
}

void ShowSaveFailedMessage(UserInterface& ui, const std::filesystem::path& path, int error,
                           const std::filesystem::path& backup) {
  std::string text = FileMessageText(kSaveErrorText, path, error);
  if (!backup.empty()) {
    const std::u8string name = backup.u8string();
    text += "\n\nファイルを元に戻せませんでした。保存前のデータはバックアップにあります。\n";
    text.append(name.begin(), name.end());
  }
  ui.Message(kSaveErrorCaption, text, MsgIcon::Warning, MsgButtons::Ok);
}

void ShowSaveFailedMessage(UserInterface& ui, const std::filesystem::path& path,
                           const ReplaceResult& result) {
  ShowSaveFailedMessage(ui, result.errorPath.empty() ? path : result.errorPath, result.error,
                        result.damagedBackup);
}

void ShowSaveNoteMessage(UserInterface& ui, const ReplaceResult& result) {
  const std::string note = SaveNoteText(result);
  if (!note.empty()) ui.Message(kSaveNoteCaption, note, MsgIcon::Information, MsgButtons::Ok);
}

namespace {

// The staged document of this thread's last read, all zeros, or null.
thread_local std::unique_ptr<Document> t_spareStaged;

}  // namespace

void ReturnStagedHouse::operator()(Document* staged) const noexcept {
  if (staged == nullptr) return;
  if (t_spareStaged) {
    delete staged;
    return;
  }
  ZeroDocumentBytes(staged, sizeof *staged);
  t_spareStaged.reset(staged);
}

StagedHouse BeginLoad(const Document& d, bool resetBeforeLoad) {
  // All zeros, as fresh pages are: the element records and results are not
  // touched (they are large); the reader writes the records it reads and
  // the commit copies only those.
  StagedHouse s(t_spareStaged ? t_spareStaged.release() : new Document);
  ForEachTablePair(s->model, d.model, [](auto& dst, const auto& src) {
    std::memcpy(dst.count, src.count, sizeof dst.count);
  });
  CopyModelTail(s->model, d.model);
  s->settings = d.settings;
  s->tables = d.tables;
  s->view = d.view;
  s->grid = d.grid;
  if (resetBeforeLoad) ResetHouse(*s, ResetBeforeLoad);
  return s;
}

void CommitLoad(Document& d, const Document& staged, bool resetBeforeLoad) {
  // The staged copy went through the same reset; resetting the document
  // itself clears what the copy does not carry (the results).
  if (resetBeforeLoad) ResetDocument(d, ResetBeforeLoad);
  ForEachTablePair(d.model, staged.model, [](auto& dst, const auto& src) {
    std::memcpy(dst.count, src.count, sizeof dst.count);
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) {
        const int n = CountOf(src, p, s);
        std::memcpy(dst.rec[p][s], src.rec[p][s], sizeof(src.rec[p][s][0]) * n);
      }
  });
  CopyModelTail(d.model, staged.model);
  d.settings = staged.settings;
  d.tables = staged.tables;
  d.view = staged.view;
  d.grid = staged.grid;
}

LoadFault ValidateLoadedHouse(Document& staged) {
  const Model& m = staged.model;
  if (!io::InRange(staged.view.PlanMode, 0, PlanCount - 1)) {
    NoteLoadFault("表示中の案 " + std::to_string(staged.view.PlanMode) + " が範囲外です。");
    return LoadFault::Index;
  }
  for (int p = 0; p < PlanCount; ++p)
    if (!io::InRange(m.TopStorey[p], 0, StoreyCount - 1)) {
      NoteLoadFault(std::string(kPlanLabels[p]) + "の階数 " + std::to_string(m.TopStorey[p] + 1) +
                    " が範囲外です。");
      return LoadFault::Index;
    }
  LoadFault fault = LoadFault::None;
  ForEachElementTable(m, [&](const auto& t) {
    for (int p = 0; p < PlanCount; ++p)
      for (int s = 0; s < StoreyCount; ++s) {
        if (!io::InRange(t.count[p][s], 0, std::remove_reference_t<decltype(t)>::kCapacity)) {
          fault = LoadFault::Count;
          continue;
        }
        for (int i = 0; i < t.count[p][s]; ++i)
          if (!OnGrid(t.rec[p][s][i]) && fault == LoadFault::None) {
            fault = LoadFault::Index;
            NoteLoadFault(RecordPlace(KindOf<decltype(t.rec[p][s][i])>(), p, s, i) +
                          "の格子の番号が範囲外です。");
          }
      }
  });
  if (fault != LoadFault::None) return fault;
  if (std::string outside = FirstValueOutOfRange(staged); !outside.empty()) {
    NoteLoadFault(std::move(outside));
    return LoadFault::Range;
  }
  return LoadFault::None;
}

bool HasValuesOutsideTables(const Document& d) {
  bool outside = false;
  ForEachElementTable(d.model, [&](const auto& t) {
    for (int p = 0; p < PlanCount && !outside; ++p)
      for (int s = 0; s < StoreyCount && !outside; ++s)
        for (int i = 0, n = CountOf(t, p, s); i < n && !outside; ++i)
          outside = !CodesInTables(t.rec[p][s][i]);
  });
  return outside;
}

namespace datafile_fields {

LoadFault CheckFieldLayoutSize(std::span<const uint8_t> body, const FieldLayoutSizes& sizes) {
  io::FieldReader r(body);
  r.Skip(static_cast<std::size_t>(sizes.countBlockAt));
  int64_t count[PlanCount][StoreyCount][ElementKindCount] = {};
  LoadFault fault = LoadFault::None;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s)
      for (int kind : ytc::kCountLineOrder) {
        const int32_t n = r.Int(5);
        if (!r.ok()) break;
        if (!io::InRange(n, 0, kElementCapacity[kind]) && fault == LoadFault::None) {
          fault = LoadFault::Count;
          NoteLoadFault(CountFaultText(kind, p, s, n));
        }
        count[p][s][kind] = n;
      }
  const std::string size = "ファイルは " + std::to_string(body.size() + kMagicSize) + " バイト";
  if (!r.ok()) {
    if (r.fault() == io::FieldFault::Short || r.fault() == io::FieldFault::None) {
      NoteLoadFault("ファイルが途中で切れています（" + size + "、要素がなくても " +
                    std::to_string(sizes.emptyBody + kMagicSize) + " バイトあります）。");
    } else {
      NoteFieldFault(r, "要素の件数");
    }
    return r.fault() == io::FieldFault::Short ? LoadFault::Short : LoadFault::Count;
  }
  if (fault != LoadFault::None) return fault;
  int64_t need = sizes.emptyBody;
  for (int p = 0; p < PlanCount; ++p)
    for (int s = 0; s < StoreyCount; ++s) {
      for (int kind = 0; kind < ElementKindCount; ++kind)
        need += count[p][s][kind] * sizes.lineSize[kind];
      need += count[p][s][EK_Kabe] * sizes.perWallExtra;
      need += (count[p][s][EK_YukaRect] + count[p][s][EK_YukaTri]) * sizes.perYukaExtra;
    }
  if (static_cast<int64_t>(body.size()) >= need) return LoadFault::None;
  NoteLoadFault(static_cast<int64_t>(body.size()) < sizes.emptyBody
                    ? "ファイルが途中で切れています（" + size + "、要素がなくても " +
                          std::to_string(sizes.emptyBody + kMagicSize) + " バイトあります）。"
                    : "要素の件数がファイルにある要素より多くなっています（件数の分で " +
                          std::to_string(need + kMagicSize) + " バイト、" + size + "）。");
  return LoadFault::Short;
}

LoadFault ParseFieldLayout(Document& staged, std::span<const uint8_t> body, FieldLayout layout) {
  io::FieldReader r(body);
  In in{r, layout};
  in.Block("壁要素の表");
  YousoTableBlock(in, staged);
  in.Block("通り芯");
  GridBlock(in, staged);
  in.Block("要素の件数");
  if (LoadFault f = ReadCounts(r, staged.model); f != LoadFault::None) return f;
  ForEachElementTable(staged.model, [&](auto& t) { TableLines(in, t); });
  in.Block("区切り");
  auto marker = r.Raw(sizeof kMarkerText);
  in.Check();
  if (!r.ok()) return LoadFault::Short;
  // Compared as a text: "[kihon]" and its NUL.
  if (std::memcmp(marker.data(), kMarkerText, sizeof kMarkerText) != 0) return LoadFault::Marker;
  in.Block("計算方法");
  ModeBlock(in, staged);
  in.Block("基本データ");
  KihonFirst(in, staged);
  in.Block("壁・屋根・床の重さ");
  ExtensionBlock(in, staged);
  in.Block("基本データ（続き）");
  KihonSecond(in, staged);
  // The older layouts end here: the designer's name and the joint-hardware
  // table keep what the house held.
  if (layout == FieldLayout::Ytc) {
    DesignerField(in, staged);
    in.Block("接合金物の表");
    SetsuTableBlock(in, staged);
  }
  in.Check();
  if (!r.ok()) return LoadFault::Short;
  if (!AtEndOfHouse(r)) return LoadFault::Extra;
  return ValidateLoadedHouse(staged);
}

}  // namespace datafile_fields

LoadFault CheckDataFileYtcSize(std::span<const uint8_t> body) {
  static constexpr FieldLayoutSizes kSizes = {
      ytc::kYousoTableBlock + ytc::kGridBlock, ytc::kEmptyFileSize - kMagicSize,
      {ytc::kLineSize[0], ytc::kLineSize[1], ytc::kLineSize[2], ytc::kLineSize[3],
       ytc::kLineSize[4], ytc::kLineSize[5], ytc::kLineSize[6], ytc::kLineSize[7],
       ytc::kLineSize[8], ytc::kLineSize[9], ytc::kLineSize[10], ytc::kLineSize[11]},
      ytc::kPerWallExtra, ytc::kPerYukaExtra};
  return CheckFieldLayoutSize(body, kSizes);
}

LoadFault ParseDataFileYtc(Document& staged, std::span<const uint8_t> body) {
  return ParseFieldLayout(staged, body, FieldLayout::Ytc);
}

bool LoadStaged(Document& d, std::span<const uint8_t> body, UserInterface& ui,
                LayoutSizeCheck checkSize, LayoutParser parse, bool resetBeforeLoad) {
  g_loadFault.clear();
  g_loadChanges.clear();
  LoadFault fault = checkSize ? checkSize(body) : LoadFault::None;
  StagedHouse staged;
  if (fault == LoadFault::None) {
    staged = BeginLoad(d, resetBeforeLoad);
    fault = parse(*staged, body);
  }
  if (fault != LoadFault::None) {
    ShowDamagedFileMessage(ui, g_loadFault.empty() ? LoadFaultText(fault) : g_loadFault);
    g_loadFault.clear();
    return false;
  }
  CommitLoad(d, *staged, resetBeforeLoad);
  if (HasValuesOutsideTables(d)) ShowValuesOutsideTablesMessage(ui);
  if (!g_loadChanges.empty()) {
    // The house now differs from its file.
    d.view.DataModified = 1;
    ShowLoadChangesMessage(ui, g_loadChanges, parse == ParseDataFileYtc);
    g_loadChanges.clear();
  }
  return true;
}

bool LoadDataFile(Document& d, std::span<const uint8_t> body, UserInterface& ui) {
  return LoadStaged(d, body, ui, CheckDataFileYtcSize, ParseDataFileYtc, false);
}

// ---- Choosing the reader --------------------------------------------------------

namespace {

struct LayoutReader {
  const char* magic;
  const char* extension;  // lower case; nullptr: any extension
  LayoutSizeCheck checkSize;
  LayoutParser parse;
};

// Every layout the program reads, first match wins: "ytc", "ytb" and "yta"
// whatever the extension, "yt8" by the extension (.ty0 the 2004 diagnosis
// file, .ty2 the 2004 retrofit file). Anything else, a "yt8" file of
// another extension included, is refused as unreadable.
constexpr LayoutReader kLayoutReaders[] = {
    {kMagicYtc, nullptr, CheckDataFileYtcSize, ParseDataFileYtc},
    {kMagicYtb, nullptr, CheckDataFileYtbSize, ParseDataFileYtb},
    {kMagicYta, nullptr, CheckDataFileYtaSize, ParseDataFileYta},
    {kMagicYt8, ".ty0", CheckDataFile2004ShindanSize, ParseDataFile2004Shindan},
    {kMagicYt8, ".ty2", CheckDataFile2004KaishuSize, ParseDataFile2004Kaishu},
};

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Files are read whole, up to a size beyond anything a layout holds (a
// house with every table full is under 2 MB); a larger file is refused
// without being read further.
constexpr std::size_t kMaxHouseFileSize = 8u << 20;

}  // namespace

bool LoadHouseBytes(std::span<const uint8_t> file, const std::filesystem::path& name, Document& d,
                    UserInterface& ui, std::string* magicOut) {
  if (file.size() < static_cast<std::size_t>(kMagicSize)) {
    ShowUnreadableFileMessage(
        ui, file.empty() ? std::string("ファイルが空です（0 バイト）。")
                         : "ファイルは " + std::to_string(file.size()) +
                               " バイトしかなく、先頭の種類を示す 4 バイトもありません。");
    return false;
  }
  const std::string magic(reinterpret_cast<const char*>(file.data()), 3);
  if (magicOut) *magicOut = magic;
  const std::string ext = LowerAscii(name.extension().string());
  const LayoutReader* reader = nullptr;
  for (const LayoutReader& l : kLayoutReaders)
    if (magic == l.magic && (l.extension == nullptr || ext == l.extension)) {
      reader = &l;
      break;
    }
  if (reader == nullptr) {
    ShowUnreadableFileMessage(
        ui, magic == kMagicYt8
                ? std::string("2004年版のファイル（yt8）は拡張子 .ty0 か .ty2 で開きます。")
                : std::string("先頭の 4 バイトが家のデータの種類（ytc、ytb、yta、yt8）ではありません。"));
    return false;
  }
  return LoadStaged(d, file.subspan(kMagicSize), ui, reader->checkSize, reader->parse, true);
}

namespace {

// Passes the reader's messages on with the file's path on a line of their
// own, so the user sees which file they speak of.
class PathNamingUi : public UserInterface {
 public:
  PathNamingUi(UserInterface& ui, const std::filesystem::path& path) : ui_(ui), path_(path) {}
  MsgAnswer Message(std::string_view caption, std::string_view text, MsgIcon icon,
                    MsgButtons buttons) override {
    // What is wrong with a damaged or unreadable file follows the path.
    for (std::string_view head : {kDamagedText, std::string_view(kUnreadableText)})
      if (text.starts_with(head) && text.size() > head.size() + 2) {
        std::string s = FileMessageText(head, path_);
        s += '\n';
        s += text.substr(head.size() + 2);
        return ui_.Message(caption, s, icon, buttons);
      }
    return ui_.Message(caption, FileMessageText(text, path_), icon, buttons);
  }

 private:
  UserInterface& ui_;
  const std::filesystem::path& path_;
};

// A save over a file with several names writes it in place, its magic
// zeroed until the rest is written (file_store.h): a file whose magic is
// all zeros is such a save stopped half-way, whatever stands beside it,
// and the backup it made first holds the house whole.
bool IsInterruptedSave(std::span<const uint8_t> file) {
  return file.size() >= static_cast<std::size_t>(kMagicSize) &&
         std::all_of(file.begin(), file.begin() + kMagicSize, [](uint8_t b) { return b == 0; });
}

// The backup of an interrupted save when it stands beside the file (or
// beside the file a symbolic link names) and holds a house; else an empty
// path. The save made it beside the name it wrote through, so a file
// opened by another of its names (a hard link elsewhere) may have none.
std::filesystem::path InterruptedSaveBackup(const std::filesystem::path& path) {
  for (const std::filesystem::path& backup :
       {BackupPathOf(FollowLinks(path)), BackupPathOf(path)}) {
    if (backup == path) continue;
    std::vector<uint8_t> head;
    if (!ReadWholeFile(backup, kMagicSize, head) || head.size() < kMagicSize) continue;
    const std::string magic(reinterpret_cast<const char*>(head.data()), 3);
    for (const char* m : {kMagicYtc, kMagicYtb, kMagicYta, kMagicYt8})
      if (magic == m) return backup;
  }
  return {};
}

}  // namespace

bool LoadHouseFile(const std::filesystem::path& path, Document& d, UserInterface& ui,
                   std::string* magicOut) {
  std::vector<uint8_t> bytes;
  int error = 0;
  // One byte more than the largest house tells a larger file.
  if (!ReadWholeFile(path, kMaxHouseFileSize + 1, bytes, &error)) {
    // Could not be opened or read (missing, a folder, no permission, an
    // I/O error).
    if (magicOut) magicOut->clear();
    ui.Message(kUnreadableCaption, FileMessageText(kUnreadableText, path, error),
               MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  PathNamingUi named(ui, path);
  if (bytes.size() > kMaxHouseFileSize) {
    if (magicOut) magicOut->assign(reinterpret_cast<const char*>(bytes.data()), 3);
    ShowDamagedFileMessage(named, "ファイルが大きすぎます（" + std::to_string(kMaxHouseFileSize) +
                                      " バイトを超えています。家のデータはそれより小さいものです）。");
    return false;
  }
  if (IsInterruptedSave(bytes)) {
    if (magicOut) magicOut->assign(reinterpret_cast<const char*>(bytes.data()), 3);
    std::string text = FileMessageText(kUnreadableText, path,
                                       "保存の途中で中断されたファイルです"
                                       "（先頭の 4 バイトが 0 のままです）。");
    if (const std::filesystem::path backup = InterruptedSaveBackup(path); !backup.empty()) {
      const std::u8string name = backup.u8string();
      text += "\n\n保存前のデータはバックアップにあります。バックアップを開いて下さい。\n";
      text.append(name.begin(), name.end());
    } else {
      // Opened by another of its names: the backup stands beside the name
      // the house was saved under, which this name does not tell.
      text += "\n\n保存前のデータは、この家を保存したときの名前の横のバックアップ"
              "（同じ名前で拡張子が .BAK のファイル）にあります。そのバックアップを開いて下さい。";
    }
    ui.Message(kUnreadableCaption, text, MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  return LoadHouseBytes(bytes, path, d, named, magicOut);
}

}  // namespace vk
