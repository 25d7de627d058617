/*
 * Builds single elements for a test house. Each helper fills a value-initialised record with the
 * given coordinates (columns and walls also get deterioration 2) and appends it through
 * AppendRecord, which throws when that plan slot and storey are full.
 */
#include "support/house.h"

namespace vk::test {

HashiraRec& AddHashira(Document& d, int plan, int storey, int x, int y, int kind) {
  HashiraRec r{};
  r.x = x;
  r.y = y;
  r.kind = kind;
  r.deterioration = 2;
  return AppendRecord(d.model.Hashira, plan, storey, r);
}

KabeRec& AddKabe(Document& d, int plan, int storey, int x1, int y1, int x2, int y2) {
  KabeRec r{};
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.deterioration = 2;
  return AppendRecord(d.model.Kabe, plan, storey, r);
}

YukaRectRec& AddYukaRect(Document& d, int plan, int storey, int x1, int y1, int x2, int y2,
                         int specCode) {
  YukaRectRec r{};
  r.x1 = x1;
  r.y1 = y1;
  r.x2 = x2;
  r.y2 = y2;
  r.specCode = specCode;
  return AppendRecord(d.model.YukaRect, plan, storey, r);
}

}  // namespace vk::test
