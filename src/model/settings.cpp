#include "model/settings.h"

namespace vk {

int DeriveKisoClass(const Settings& s) {
  // 形式 0 鉄筋コンクリート, 1 無筋コンクリート, 2 玉石基礎, 3 その他. Values
  // outside the dialog's choices fall to the weakest class.
  const int keishiki = s.KisoKeishiki;
  const int kiretsu = s.KisoKiretsu;
  if (keishiki == 0 && kiretsu == 0) return 0;  // 基礎Ⅰ
  if ((keishiki == 0 && kiretsu == 1) || (keishiki == 1 && kiretsu == 0) ||
      (keishiki == 2 && s.KisoAshigatame == 1))
    return 1;  // 基礎Ⅱ
  return 2;    // 基礎Ⅲ
}

namespace {

// How an item's choice counts: not there at all, or present and 無
// (sound), 有 (deteriorated) or 改 (deteriorated now, repaired in the
// retrofit plans).
enum class RekkaState { Absent, Nashi, Ari, Kai };

// A present item's 0 無, 1 有, 2 改; any other value counts as repaired.
RekkaState FromChoice(int choice) {
  switch (choice) {
    case 0: return RekkaState::Nashi;
    case 1: return RekkaState::Ari;
    default: return RekkaState::Kai;
  }
}

// Gutters and downpipes: 3 (and any other unknown value) means there are
// none.
RekkaState Gutter(int value) {
  return value >= 0 && value <= 2 ? FromChoice(value) : RekkaState::Absent;
}

double FactorOf(int exist, int points) {
  double f = exist > 0 ? 1.0 - static_cast<double>(points) / static_cast<double>(exist) : 0.0;
  return f < 0.7 ? 0.7 : f;
}

}  // namespace

void CalcRekkaFactor(Settings& s) {
  const RekkaInputRec& in = s.RekkaInput;
  const bool balcony = in.Balcony != 0;
  struct Item {
    int points;
    RekkaState state;
  };
  const Item items[RekkaItemCount] = {
      {2, FromChoice(in.Yane)},
      {2, Gutter(in.Toi)},
      {2, Gutter(in.Tatedoi)},
      {4, FromChoice(in.Gaiheki)},
      // 露出した躯体: 0 none exposed, then 1 無, 2 有, 3 改.
      {2, in.Roshutsu == 0 ? RekkaState::Absent : FromChoice(in.Roshutsu - 1)},
      {1, balcony ? FromChoice(in.BalTesuri) : RekkaState::Absent},
      {1, balcony ? FromChoice(in.BalSetsugou) : RekkaState::Absent},
      {1, balcony ? FromChoice(in.BalHaisui) : RekkaState::Absent},
      {2, FromChoice(in.Naiheki)},
      {2, in.YokuShiage == 2 ? RekkaState::Absent : FromChoice(in.Yoku)},
      {2, FromChoice(in.Yukamen)},
      {1, FromChoice(in.Rouka)},
      {2, FromChoice(in.Yukashita)},
  };

  for (int& v : s.RekkaSums) v = 0;
  for (int i = 0; i < RekkaItemCount; ++i) {
    const Item& it = items[i];
    const bool present = it.state != RekkaState::Absent;
    const int p = present ? it.points : 0;
    s.RekkaExist[i] = p;
    s.RekkaExistKaishu[i] = p;
    s.RekkaPoints[i] = it.state == RekkaState::Ari || it.state == RekkaState::Kai ? p : 0;
    s.RekkaPointsKaishu[i] = it.state == RekkaState::Ari ? p : 0;
    s.RekkaSums[0] += s.RekkaExist[i];
    s.RekkaSums[1] += s.RekkaPoints[i];
    s.RekkaSums[2] += s.RekkaExistKaishu[i];
    s.RekkaSums[3] += s.RekkaPointsKaishu[i];
  }

  s.RekkaFactor = FactorOf(s.RekkaSums[0], s.RekkaSums[1]);
  s.RekkaFactorKaishu = FactorOf(s.RekkaSums[2], s.RekkaSums[3]);

  // A retrofit cannot claim to be better than sound while the current
  // state shows deterioration: cap the retrofit factor.
  if (s.RekkaFactor < 1.0) {
    if (s.KaishuRekkaMode == 0) {
      const double limit = s.RekkaFactor > 0.9 ? s.RekkaFactor : 0.9;
      if (s.RekkaFactorKaishu > limit) s.RekkaFactorKaishu = limit;
    } else {
      // 1, and any other value a file may hold: the stricter cap.
      if (s.RekkaFactorKaishu > 0.9) s.RekkaFactorKaishu = 0.9;
    }
  }
}

void DeriveGaiyouValues(Settings& s) {
  s.KisoClass = DeriveKisoClass(s);
  CalcRekkaFactor(s);
}

}  // namespace vk
