// Building settings: the building data and calculation options of one
// house. One set per house (per-plan data lives in Model).
#pragma once

#include <cstdint>

#include "model/records.h"

namespace vk {

inline constexpr int RekkaItemCount = 13;

struct RekkaInputRec {
  int32_t Yane, Toi, Tatedoi, Gaiheki, Roshutsu, Balcony, BalTesuri,
      BalSetsugou, BalHaisui, Naiheki, YokuShiage, Yoku, YokuTile, YokuOther,
      Yukamen, Rouka, Yukashita;
};

struct RekkaTextRec {
  char16_t YaneShiage[80], YaneBasho[80], YaneJoukyou[80], GaiShitaji[80],
      GaiShiage[80], GaiBasho[80], GaiJoukyou[80], BalZai[80], NaiShiage[80],
      NaiShitaji[80], NaiBasho[80], YokuText[80];
};

struct Settings {
  // Modes.
  int32_t Kaiteiban = 0;       // 0 2012, 1 2025, 2 2004 (files only)
  int32_t ShindanHou = 1;      // 0 精密2, 1 精密1, 2 一般, 3 検証法
  int32_t HitsuyouHouhou = 2;  // 0 基準法, 1 簡易重量表, 2 必要耐力表, 3 簡易耐力表
  int32_t BalanceMode = 0;     // 0 偏心率, 1 ４分割法
  int32_t Kouhou = 0;          // 0 方法１, 1 方法２
  int32_t KaikouMode = 0;
  int32_t ModeSpare = 0;

  // Calculation options.
  int32_t Houhou2HashiraMode = 0;
  int32_t HikinukiMethod = 0;
  int32_t KaishuRekkaMode = 0;
  int32_t SujikaiDirMode = 0;
  int32_t NanameKabeMode = 0;
  int32_t HenshinOptions = 1;
  int32_t GeyaMode = 1;
  int32_t JushinMode = 1;
  int32_t ToushiMode = 0;
  int32_t KijunTairyokuMode = 0;
  int32_t KabeBairitsuMode = 0;
  int32_t YuukaikouMode = 0;
  int32_t Teigen2knMode = 0;
  int32_t MukaikouMode = 1;
  int32_t OptionKaberyou = 1;
  int32_t OptionKenshouhou = 1;
  int32_t RyoutanKokujiMode = 0;  // not saved
  int32_t ChokkaOption = 0;       // not saved

  // Building data.
  int32_t Youto = 0;
  char16_t YoutoSonota[64] = {};
  int32_t Gareiji = 0;
  int32_t Chika = 0;
  int32_t TatemonoKouzou = 0;
  int32_t Konkouzou = 0;
  double SnowLoad = 0.0;
  double ChiikiZ = 1.0;
  int32_t ShinRekkado = 100;
  int32_t ToorishinnNameBase = 0;

  // Report texts.
  char16_t ShiAddr[80] = {}, ShiName[80] = {};
  char16_t ShiTel[32] = {};
  char16_t Sekkeisha[80] = {};
  char16_t ShoAddr[80] = {};
  char16_t TatemonoMei[80] = {};
  char16_t ShoTel[32] = {};
  char16_t ShozaAddr[80] = {};
  char16_t ShozaChiban[80] = {};
  char16_t ShunkouDate[4][10] = {{u'3'}, {u'6'}, {u'6'}, {u'6'}};
  char16_t ShunkouMonth[4][10] = {};
  char16_t ShunkouSpare[4][10] = {};
  int32_t ShunkouFumei[4] = {};
  int32_t ZouchikuFlag[4] = {};
  int32_t TeiSuffix = 1;
  int32_t HijuutakuFlag = 0;
  char16_t HijuutakuYouto[80] = {};

  // Foundation, floor and soil.
  int32_t KisoKeishiki = 1;
  int32_t KisoKiretsu = 0;
  int32_t KisoAshigatame = 0;
  char16_t KisoMemo[80] = {};
  char16_t HibiKasho[80] = {};
  int32_t HibiGenin[3] = {};
  char16_t HibiGeninText[80] = {};
  int32_t KisoKobetsu = 0;
  int32_t YukaZai = 1;
  int32_t YukaHiuchi = 0;
  int32_t Fukinuke = 0;
  int32_t YukaKobetsu = 0;
  int32_t Jiban[2] = {1, 0};

  // Derived by the overview dialog's OK, not saved.
  int32_t KisoClass = 2;

  // Deterioration survey.
  RekkaInputRec RekkaInput = {};
  RekkaTextRec RekkaText = {};
  int32_t RekkaExist[RekkaItemCount] = {};
  int32_t RekkaPoints[RekkaItemCount] = {};
  int32_t RekkaExistKaishu[RekkaItemCount] = {};
  int32_t RekkaPointsKaishu[RekkaItemCount] = {};
  // Sums of existence and deterioration points, 現況 then 改修.
  int32_t RekkaSums[4] = {};
  double RekkaFactor = 1.0;
  double RekkaFactorKaishu = 1.0;

  // Part loads N/㎡ [床, バルコニー床, 屋根, 軒庇, 外周壁, 間仕切壁][軽い, 重い, 非常に重い].
  double UnitLoadTable[6][3] = {{600, 600, 600},   {600, 600, 600},
                                {700, 950, 1500},  {700, 950, 1500},
                                {600, 1000, 0},    {350, 950, 0}};

  // Manual floor areas.
  int32_t ManualYukamenFlag = 0;
  double YukamenManual[PlanCount][StoreyCount] = {};
  double YukamenRegionManual[4][PlanCount][StoreyCount] = {};
};

// Foundation class (0 基礎Ⅰ, 1 基礎Ⅱ, 2 基礎Ⅲ) from the foundation fields.
int DeriveKisoClass(const Settings& s);

// Deterioration points and factors from the survey choices: per item the
// existing and deterioration points of 現況 and of the retrofit plans, their
// sums, and RekkaFactor / RekkaFactorKaishu = 1 - points / existing (0 when
// nothing exists), raised to 0.7 at least. While 現況 shows deterioration
// the retrofit factor is capped by KaishuRekkaMode: 0 at the larger of 0.9
// and the 現況 factor, otherwise at 0.9.
void CalcRekkaFactor(Settings& s);

// What 概要's OK derives from the settings: the foundation class and the
// deterioration factors. Opening a house derives them at once, so the
// first paint shows the scores the OK leaves.
void DeriveGaiyouValues(Settings& s);

}  // namespace vk
