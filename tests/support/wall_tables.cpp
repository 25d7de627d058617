/*
 * Fills the wall-related spec tables with fixed rows and adds columns whose NodeGrid code is
 * written directly. FillWallTables takes each row as three numbers through Row. AddColumnNode
 * wraps AddHashira and stores the code in the results grid.
 */
#include "support/wall_tables.h"

#include "support/house.h"

namespace vk::test {

namespace {

// Sets the three numbers of a row and leaves its other fields as they are.
void Row(YousoRec& r, double tairyoku, double gousei, double bairitsu) {
  r.tairyoku = tairyoku;
  r.gousei = gousei;
  r.bairitsu = bairitsu;
}

}  // namespace

void FillWallTables(SpecTables& t) {
  // 耐力, 剛性, 壁倍率 of the built-in rows.
  static constexpr double kSuji[15][3] = {
      {0, 0, 0},       {0, 0, 0},     {1.6, 210, 1}, {1.6, 320, 1}, {2.4, 480, 1.5},
      {1.9, 390, 1.5}, {3.2, 650, 2}, {2.6, 520, 2}, {4.8, 830, 3}, {0, 0, 0},
      {0, 0, 0},       {1.3, 220, 0}, {0.7, 70, 0},  {0, 0, 0},     {0, 0, 0}};
  static constexpr double kSujiB[15][2] = {
      {0, 0},      {0, 0}, {0, 0}, {1.7, 320}, {2.9, 510}, {2.32, 408}, {3.7, 670}, {2.96, 536},
      {6.9, 1010}, {0, 0}, {0, 0}, {1.3, 220}, {0.7, 70},  {0, 0},      {0, 0}};
  static constexpr double kSujiC[15][2] = {
      {0, 0},     {0, 0}, {3.1, 430}, {1.3, 320}, {1.8, 450}, {1.44, 360}, {2.6, 640}, {2.08, 512},
      {2.7, 640}, {0, 0}, {0, 0},     {1.3, 220}, {0.7, 70},  {0, 0},      {0, 0}};
  static constexpr double kTsuchi[6][3] = {{0, 0, 0},       {0, 0, 0},       {2.4, 480, 0},
                                           {2.8, 560, 0.5}, {3.5, 680, 0.5}, {3.9, 750, 0.5}};
  static constexpr double kMenzai[34][3] = {
      {0, 0, 0},        {0, 0, 0},       {0.8, 70, 0.5},  {5.2, 860, 2.5}, {4.5, 760, 2.5},
      {3.4, 1040, 2.5}, {3.1, 470, 0},   {5, 920, 2.5},   {5, 1060, 0},    {3.9, 1140, 0},
      {4.1, 1020, 1.5}, {3.1, 780, 2},   {3.8, 930, 2},   {3, 790, 1},     {2.5, 810, 1},
      {2.2, 610, 0.5},  {0.8, 200, 0},   {1.2, 260, 0},   {1.7, 260, 0},   {5, 910, 2.5},
      {3, 430, 1.5},    {2.6, 450, 0.9}, {1.6, 310, 0.9}, {2.2, 510, 0},   {2, 340, 0},
      {1.3, 350, 0},    {1.1, 180, 0},   {0.9, 200, 0},   {1.3, 290, 0},   {1.6, 440, 0},
      {4, 730, 0},      {1, 200, 0},     {1.3, 250, 0},   {1.8, 340, 0}};
  static constexpr double kSetsuTa[15] = {0,   5,  10, 7.5, 0,  3.4, 5.1, 7.5,
                                          8.5, 10, 15, 20,  25, 30,  40};
  for (int i = 0; i < SujiRows; ++i) {
    Row(t.SujiTable[i], kSuji[i][0], kSuji[i][1], kSuji[i][2]);
    // The B and C tables carry only two numbers per row; their third value is taken from the
    // matching kSuji row.
    Row(t.SujiTableB[i], kSujiB[i][0], kSujiB[i][1], kSuji[i][2]);
    Row(t.SujiTableC[i], kSujiC[i][0], kSujiC[i][1], kSuji[i][2]);
  }
  // Every row is zeroed first, so rows after the sixth end up 0 rather than keeping earlier
  // values.
  for (int i = 0; i < TsuchiRows; ++i) Row(t.TsuchiTable[i], 0, 0, 0);
  for (int i = 0; i < 6; ++i) Row(t.TsuchiTable[i], kTsuchi[i][0], kTsuchi[i][1], kTsuchi[i][2]);
  // Same pattern: all rows are cleared, then the first 34 are written.
  for (int i = 0; i < MenzaiRows; ++i) Row(t.MenzaiTable[i], 0, 0, 0);
  for (int i = 0; i < 34; ++i) Row(t.MenzaiTable[i], kMenzai[i][0], kMenzai[i][1], kMenzai[i][2]);
  // Rows from index 15 on get Ta = 0.
  for (int i = 0; i < SetsuRows; ++i) t.SetsuTable[i].Ta = i < 15 ? kSetsuTa[i] : 0.0;
}

HashiraRec& AddColumnNode(Document& d, int plan, int storey, int x, int y, int kind, int setsuRow,
                          bool underFloor, bool corner) {
  HashiraRec& h = AddHashira(d, plan, storey, x, y, kind);
  h.setsu = setsuRow;
  // For example, kind 2, hardware row 3 and under a floor give 2 + 12 + 256 = 270. At a corner
  // this becomes −270.
  int v = kind + 4 * setsuRow + (underFloor ? 256 : 0);
  if (corner) v = -v;
  d.results.NodeGrid[plan][storey][x][y] = v;
  return h;
}

}  // namespace vk::test
