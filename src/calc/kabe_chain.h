// Wall chains and zoning segments of one storey of the plan shown: the
// zoning outline, the wall classes, the outer-side spans and the two walks
// along collinear walls.
#pragma once

#include "calc/calc_util.h"
#include "calc/node_index.h"
#include "model/results.h"
#include "model/document.h"

namespace vk {

// Geometry of one wall with its points sorted (x1 ≤ x2, and y1 ≤ y2 for a
// vertical wall); lengths in metres.
struct KabeGeo {
  bool valid = false;  // every grid index of the record within the grid
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double dx = 0, dy = 0;  // X[x2] − X[x1], Y[y2] − Y[y1]
  double slope = 0;       // dy / dx, 999999 for a vertical wall
  double length = 0;
};

inline constexpr double VerticalSlope = 999999.0;

KabeGeo KabeGeoOf(const Model& m, const KabeRec& k);
// Whether two slopes match: both 0, or t ≠ 0 and s / t within 1 ± 0.01.
bool SlopesMatch(double s, double t);

// Working view of one storey of the plan shown: its walls' geometry.
struct KabeStorey {
  Document& d;
  int plan;
  int storey;
  int count;  // walls on the storey
  KabeGeo geo[KabeMax];
  // The walkable walls by the node of their sorted start and of their
  // sorted end, in table order: the walks look up the walls joined at a
  // node instead of scanning the storey.
  ChainIndex<KabeMax, 1024> startsAt, endsAt;
  static uint64_t NodeKey(int x, int y) {
    return static_cast<uint64_t>(x) * ToorishinnCountY + static_cast<uint64_t>(y);
  }

  KabeStorey(Document& doc, int p, int s);
  // Makes this the view of storey `s` of the same plan (the entries past
  // the storey's walls are left as they are and never read).
  void Load(int s);
  const KabeRec& Wall(int w) const { return d.model.Kabe.rec[plan][storey][w]; }
  KabePropRec& Prop(int w) { return d.results.KabeProp[plan][storey][w][0]; }
  int NodeValue(int x, int y) const {
    return calc::InGrid(x, y) ? d.results.NodeGrid[plan][storey][x][y] : 0;
  }
  // A wall the walks may step onto: valid and of nonzero length.
  bool Walkable(int w) const { return geo[w].valid && geo[w].length > 0; }
};

// Appends a zoning segment to storey `storey` of the plan shown; a negative
// storey clears every list of every plan.
void AddKabeSegment(Document& d, int storey, int x1, int y1, int x2, int y2);

// Direction of a walk: backwards from the sorted start, or forwards from
// the sorted end.
enum ChainDirection : int { ChainBackward = 1, ChainForward = 2 };

// Whether a line of collinear walls reaches a through column, looking from
// (x1, y1) backwards or from (x2, y2) forwards.
int KabeChainReachesToushi(const KabeStorey& ks, int skip, int direction, int x1, int y1, int x2,
                           int y2, double slope);

// Walks on from a wall along a run of walls with openings. `length`
// accumulates the run's length; `wall` is the wall the walk started from,
// whose class may take a longer band; `strength` is that wall's strength
// compared with a bearing wall's case-0 base strength in the 2025 edition.
// Returns 1 when the run ends at a bearing wall.
int SumKabeChainLength(KabeStorey& ks, int skip, double& length, int direction, int x1, int y1,
                       int x2, int y2, double slope, double strength, int wall);

// Steps of the zoning: outline segments and wall classes of the storey.
void BuildKabeSegments(KabeStorey& ks);
// Outer-side spans and the 無開口 lengths of the storey.
void CalcGaishuKabe(KabeStorey& ks);

// Opening-wall chain of wall `w` (class not 0, 7, 8, 15): sets its
// KaikouRenzokuMode, bands its class again and returns the chain length.
// `strength` is the wall's strength compared with the bearing walls that
// bound the run.
struct KabeChainResult {
  double length = 0;
  bool anySide = false, startSide = false, endSide = false;
};
KabeChainResult CalcKabeChain(KabeStorey& ks, int w, double strength);

// Whether wall `w` lies on segment `seg` (x1, y1, x2, y2).
bool KabeOnSegment(const Model& m, const KabeRec& k, const int32_t seg[5]);

}  // namespace vk
