#include <algorithm>
#include <cstring>
#include <type_traits>

#include "model/datafile_io.h"
#include "model/document.h"
#include "model/undo.h"

namespace vk {

std::unique_ptr<Document> NewDocument() {
  // Default-initialised in fresh pages: every table and result reads as
  // zero and only the members' own start-up values are written.
  std::unique_ptr<Document> d(new Document);
  InitSpecTables(d->tables);
  ResetDocument(*d, ResetStartup);
  return d;
}

void ResetHouse(Document& d, int mode) {
  Model& m = d.model;
  Settings& s = d.settings;
  ViewState& v = d.view;
  const bool keepSettings = mode == ResetBeforeLoad;

  // Each position as the house's file keeps it (millimetres): 51 x 0.91
  // would otherwise be 46.410000000000004, and a new house would not be
  // the house it opens as once saved.
  for (int i = 0; i < ToorishinnCountX; ++i) {
    m.ToorishinnX[i] = io::KeptScaled(i * m.ModuleSize, 8);
    m.ToorishinnKindX[i] = 0;
  }
  for (int i = 0; i < ToorishinnCountY; ++i) {
    m.ToorishinnY[i] = io::KeptScaled(i * m.ModuleSize, 8);
    m.ToorishinnKindY[i] = 0;
  }
  m.ToorishinnRefX = 50;
  m.ToorishinnRefY = 50;

  v.ScaleValue = 75;
  v.SheetScale = 4000 / 75;

  ForEachElementTable(m, [](auto& table) {
    for (auto& slot : table.count)
      for (auto& n : slot) n = 0;
  });

  if (!keepSettings) {
    for (int p = 0; p < PlanCount; ++p) m.TopStorey[p] = 1;

    s.Kaiteiban = 0;
    s.ShindanHou = 1;
    s.HitsuyouHouhou = 2;
    s.BalanceMode = 0;
    s.Kouhou = 0;
    s.KaikouMode = 0;
    s.ModeSpare = 0;
    s.OptionKaberyou = 1;
    s.ManualYukamenFlag = 0;
    for (auto& plan : s.YukamenManual)
      for (auto& a : plan) a = 0.0;
    // The region areas only count while the manual flag is set, which was
    // just cleared; zero them too so no earlier house's areas come back.
    for (auto& region : s.YukamenRegionManual)
      for (auto& plan : region)
        for (auto& a : plan) a = 0.0;
    s.ShinRekkado = 100;
    s.HikinukiMethod = 0;
    v.ShowKaishuChuui = v.ShowOuka = v.ShowYouso = v.ShowKabeTairyoku = 1;
    v.ShowTeigenchi = v.ShowHashiraN = v.ShowKaishu = v.ShowTakaiKabe = 1;
    s.RyoutanKokujiMode = 0;
    s.KaishuRekkaMode = 0;
    s.SujikaiDirMode = 0;
    s.NanameKabeMode = 0;
    s.HenshinOptions = 1;
    s.GeyaMode = 1;
    s.ChokkaOption = 0;
    s.JushinMode = 1;
    s.ToushiMode = 0;
    s.KijunTairyokuMode = 0;
    s.KabeBairitsuMode = 0;
    v.ClosePairWarn = 1;
    v.SnowCase = 0;
    s.YuukaikouMode = 0;
    s.Teigen2knMode = 0;
  }

  EmptyUndoRing(d);

  v.PlanMode = 0;
  v.EditStorey = 0;

  v.InputMode = -1;
  v.AreaShapeTri = 0;

  v.YukaInput.specCode = 0;
  v.YukaShiyouSpec = 12;
  v.YukaShiyouHiuchi = 0;
  v.KisoKind = 1;
  v.SenStyle = 0;
  v.SenColor = 0;

  static constexpr int32_t kRekkaExist[RekkaItemCount] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
  std::copy(std::begin(kRekkaExist), std::end(kRekkaExist), s.RekkaExist);
  std::fill(std::begin(s.RekkaPoints), std::end(s.RekkaPoints), 0);

  std::fill(std::begin(v.PreviewPage), std::end(v.PreviewPage), 1);
  std::fill(std::begin(v.PreviewPageCount), std::end(v.PreviewPageCount), 1);

  v.DataModified = 0;
}

void ClearResults(Document& d) {
  static_assert(std::is_trivially_copyable_v<Results>);
  ZeroDocumentBytes(&d.results, sizeof d.results);
  SetEvaluationStartValues(d.results);
}

void ResetDocument(Document& d, int mode) {
  ResetHouse(d, mode);
  // No result of an earlier house may show through: what the panel, the
  // painters and the reports read is what the chain computes for this one.
  ClearResults(d);
}

}  // namespace vk
