// Element records of the building model. Every record has a fixed size and
// a fixed layout: fields are counted in 32-bit words from the start of the
// record and doubles start on even words, which is what natural alignment
// gives on our platforms (the static_asserts below hold us to it).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

// Plan slots: 0..2 are the three real plans, 3..17 the undo ring.
inline constexpr int PlanSlotCount = 18;
inline constexpr int PlanCount = 3;
inline constexpr int StoreyCount = 3;
inline constexpr int UndoRingSize = 15;

// Element kinds in storage order.
enum ElementKind : int {
  EK_Hashira = 0,
  EK_Kabe = 1,
  EK_SpareLineA = 2,
  EK_Yagiri = 3,
  EK_YukaRect = 4,
  EK_YukaTri = 5,
  EK_YukaShiyouRect = 6,
  EK_YukaShiyouTri = 7,
  EK_Moji = 8,
  EK_Kiso = 9,
  EK_Sen = 10,
  EK_SpareLineB = 11,
  ElementKindCount = 12
};

inline constexpr int HashiraMax = 300;
inline constexpr int KabeMax = 300;
inline constexpr int SpareLineAMax = 300;
inline constexpr int YagiriMax = 300;
inline constexpr int YukaRectMax = 50;
inline constexpr int YukaTriMax = 50;
inline constexpr int YukaShiyouRectMax = 50;
inline constexpr int YukaShiyouTriMax = 50;
inline constexpr int MojiMax = 300;
inline constexpr int KisoMax = 200;
inline constexpr int SenMax = 200;
inline constexpr int SpareLineBMax = 100;

inline constexpr int MojiTextLen = 80;  // wide units, terminator included

struct HashiraRec {
  int32_t reserved;
  int32_t x, y;
  int32_t kind;           // 1 管柱, 2 通し柱(1-2), 3 通し柱(2-3)
  int32_t setsu;          // SetsuTable row 0..29
  int32_t corner;         // 0 自動, 1 出隅柱, 2 一般柱
  int32_t species;        // 0 スギ, 1 ヒノキ, 2 ケヤキ
  int32_t sectionX;       // 0..5
  int32_t sectionY;       // 0..6 (0 = same as X)
  int32_t deterioration;  // 0 劣化, 1 部分, 2 なし
};

struct KabeRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  int32_t opening;     // 0 無開口, 1 窓, 2 戸, 3 全開口
  int32_t noStrength;  // 1 = 耐力無
  int32_t fitting;     // 建具 0..11
  double wingStart;    // 袖壁 m
  double wingEnd;
  int32_t flipInOut;
  int32_t flipSide;
  int32_t braceKind;   // 0..10, position in the brace list
  int32_t braceEnd;    // 0 くぎ打, 1 1.5, 2 2.0, 3 規定
  int32_t braceCross;  // 0 一方向, 1 たすき掛け
  int32_t mudRow;      // TsuchiTable row
  int32_t facingRowA;  // MenzaiTable row, 左上
  int32_t facingRowB;  // MenzaiTable row, 右下
  int32_t furringA, furringB;
  double height;       // 0 = storey height
  double braceHeight;
  double mudHeight;
  double facingHeightA, facingHeightB;
  int32_t deterioration;  // packed bits, see KabeDeterioration*
  int32_t weightClass;    // 0 軽い, 1 重い, 2 個別
  double weight;          // N/㎡ for 個別
};

struct SpareLineARec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  int32_t i5, i6;
  double d8, d10;
};

struct YagiriRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  int32_t weightClass;  // 1 軽い, 2 重い, 0 個別
  int32_t shape;        // 0 片流れ, 1 両流れ, 2 パラペット
  double weight;        // N/㎡
  double slope;
  double height;
};

struct YukaRectRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  int32_t specCode;  // YukaSpecCode 0..19
  int32_t outside;   // 1 = 外周壁に囲まれない部分
  double liveLoad;
  int32_t weightClass;
  double deadLoad;
  double slope;
  double addedLoad;
};

struct YukaTriRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2, x3, y3;
  int32_t specCode;
  int32_t outside;
  double liveLoad;
  int32_t weightClass;
  double deadLoad;
  double slope;
  double addedLoad;
};

struct YukaShiyouRectRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  int32_t code;  // hiuchi * 32 + spec
};

struct YukaShiyouTriRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2, x3, y3;
  int32_t code;
};

struct MojiRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  char16_t text[MojiTextLen];
};

struct KisoRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  int32_t kind;  // 0 基礎Ⅰ, 1 基礎Ⅱ, 2 基礎Ⅲ
};

struct SenRec {
  int32_t reserved;
  int32_t x1, y1, x2, y2;
  double dx1, dy1, dx2, dy2;  // dy stored negated (y grows upwards)
  int32_t style;              // 0..5
  int32_t color;              // 0x00BBGGRR
};

struct SpareLineBRec {
  int32_t x1, y1, x2, y2;
  int32_t i4;
};

// Word offsets other code refers to (KabeRec[14] is braceKind, ...).
static_assert(offsetof(KabeRec, wingStart) == 8 * 4);
static_assert(offsetof(KabeRec, braceKind) == 14 * 4);
static_assert(offsetof(KabeRec, height) == 22 * 4);
static_assert(offsetof(KabeRec, deterioration) == 32 * 4);
static_assert(offsetof(KabeRec, weight) == 34 * 4);
static_assert(offsetof(YukaRectRec, liveLoad) == 8 * 4);
static_assert(offsetof(YukaRectRec, weightClass) == 10 * 4);
static_assert(offsetof(YukaRectRec, addedLoad) == 16 * 4);
static_assert(offsetof(YukaTriRec, liveLoad) == 10 * 4);
static_assert(offsetof(YukaTriRec, addedLoad) == 18 * 4);
static_assert(offsetof(YagiriRec, weight) == 8 * 4);
static_assert(offsetof(YagiriRec, height) == 12 * 4);
static_assert(offsetof(SenRec, dx1) == 6 * 4);
static_assert(offsetof(SenRec, style) == 14 * 4);
static_assert(offsetof(MojiRec, text) == 5 * 4);
static_assert(offsetof(SpareLineARec, d8) == 8 * 4);

// Deterioration word of a wall.
inline int KabeRekkaJikugumi(int32_t w) { return w & 3; }      // 0 劣化, 1 部分, 2 なし
inline int KabeRekkaShinzai(int32_t w) { return (w >> 2) & 3; }  // 0 なし, 1 部分, 2 劣化
inline int KabeRekkaMenzaiA(int32_t w) { return (w >> 4) & 3; }
inline int KabeRekkaMenzaiB(int32_t w) { return (w >> 6) & 3; }

}  // namespace vk
