// What the score pages read of the calculation, as small read-only helpers
// over the document: the verdict of a superstructure score, the printed
// cut of a score, the factors the required strength multiplies and the
// deterioration factor of the plan shown. None of them changes anything.
#pragma once

#include <string>
#include <string_view>

#include "model/document.h"

namespace vk::reports {

// The verdict of a superstructure score: 0 at 1.5 and above, 1 at 1.0, 2 at
// 0.7, 3 at 0 and above; 4 below 0 and for a value that compares false with
// every bound (NaN).
int HyoutenRank(double score);

// The five verdict texts by rank for an edition (`Kaiteiban`): rank 1 reads
// "倒壊する可能性が低い" in the 2025 edition; rank 4 is one blank.
struct VerdictTexts {
  std::u16string_view text[5];
  std::u16string_view operator[](int rank) const { return text[rank < 0 || rank > 4 ? 4 : rank]; }
};
const VerdictTexts& HyoutenVerdictTexts(int kaiteiban);

// Scores are printed cut, never rounded up: the value less just under half
// a unit of the last printed digit. A value already exact at that
// precision prints unchanged, and a score of zero or more that the offset
// takes below zero prints as zero, never "-0.000".
double CutScore(double v, double offset);
inline double CutScore3(double v) { return CutScore(v, 0.0004999999999); }
inline double CutScore2(double v) { return CutScore(v, 0.004999999999); }

// The plan a report prints (PlanMode, kept within 0..2) and its top storey.
int ReportPlan(const Document& d);
int ReportTop(const Document& d, int plan);

// The factors the required strength carries: the shape surcharge of a
// storey, the soft-soil surcharge and the mixed-structure surcharge.
double KeijouKeisuu(const Document& d, int plan, int storey);
double NanjakuKeisuu(const Settings& s);
double KonkouzouKeisuu(const Settings& s);

// The deterioration factor dK of a plan: 現況 reads RekkaFactor, the
// retrofit plans RekkaFactorKaishu.
double PlanRekkaFactor(const Settings& s, int plan);

// The strength 強さ of a storey and direction: Qr × D + Qu, with Qu of the
// storey case `storeyCase` (the snow set when `snow`).
double KyousaX(const Document& d, int plan, int storey, int storeyCase, bool snow);
double KyousaY(const Document& d, int plan, int storey, int storeyCase, bool snow);

}  // namespace vk::reports
