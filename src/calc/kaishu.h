// Retrofit change bits (KaishuBits) and notes (ChuuiBits) of a wall of a
// retrofit plan, compared with the current state.
#pragma once

namespace vk {

enum KaishuBit : int {
  KaishuSetsu = 0x01,    // joint class
  KaishuBrace = 0x02,    // brace, brace end, one-way / cross, mud wall; or a
                         // one-way brace drawn from the other end
  KaishuFacingA = 0x04,  // facing 左上
  KaishuFacingB = 0x08,  // facing 右下
  KaishuKiso = 0x10,     // foundation class
  KaishuRekka = 0x20,    // deterioration
  KaishuOpening = 0x40,  // opening kind
  KaishuNew = 0xff,      // no current-state wall on the same end points
};

enum ChuuiBit : int {
  ChuuiNoColumnBelow = 1,  // "下階に柱無し"
  ChuuiWeakBelow = 2,      // "下階の耐力が小さい" (floor checks)
  ChuuiSujiKanamono = 4,   // "筋かい金物の選択"
  ChuuiKiso = 8,           // "基礎の補強が必要"
};

}  // namespace vk
