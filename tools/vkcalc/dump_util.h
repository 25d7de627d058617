// Slicing helpers for the result dumps: every result array goes out under
// its own name, cut to the plan computed, with the indices that remain in
// the array's own order and values unrounded.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "calc/calc_util.h"
#include "model/document.h"

namespace vkcalc {

using nlohmann::json;

// A value or a (nested) fixed array, element by element.
template <typename T>
json ToJson(const T& v) {
  if constexpr (std::is_array_v<T>) {
    json a = json::array();
    for (const auto& e : v) a.push_back(ToJson(e));
    return a;
  } else {
    return v;
  }
}

// An array indexed [plan][...]: the plan's part.
template <typename T, std::size_t P>
json PlanSlice(const T (&a)[P], int plan) {
  return ToJson(a[plan]);
}

// An array indexed [block][plan][...] (regions, lines, blocks first): for
// each block, the plan's part.
template <typename T, std::size_t B, std::size_t P>
json BlockPlanSlice(const T (&a)[B][P], int plan) {
  json out = json::array();
  for (std::size_t b = 0; b < B; ++b) out.push_back(ToJson(a[b][plan]));
  return out;
}

// An array indexed [plan][storey][entry] of which only the first count
// entries of each storey mean anything: per storey, those entries.
template <typename T, std::size_t P, std::size_t S, std::size_t N, typename CountFn>
json CountedSlice(const T (&a)[P][S][N], int plan, CountFn count) {
  json out = json::array();
  for (std::size_t s = 0; s < S; ++s) {
    const int n = std::clamp(static_cast<int>(count(static_cast<int>(s))), 0, static_cast<int>(N));
    json row = json::array();
    for (int i = 0; i < n; ++i) row.push_back(ToJson(a[plan][s][i]));
    out.push_back(std::move(row));
  }
  return out;
}

// A node grid indexed [plan][storey][x][y]: per storey, [x, y, value] for
// every non-zero node, x in the outer order.
template <typename T, std::size_t P, std::size_t S, std::size_t X, std::size_t Y>
json SparseGridSlice(const T (&a)[P][S][X][Y], int plan) {
  json out = json::array();
  for (std::size_t s = 0; s < S; ++s) {
    json row = json::array();
    for (std::size_t x = 0; x < X; ++x)
      for (std::size_t y = 0; y < Y; ++y)
        if (a[plan][s][x][y] != 0)
          row.push_back(json::array({static_cast<int>(x), static_cast<int>(y), a[plan][s][x][y]}));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace vkcalc

// Put the array `name` of `res` into `out` under its own name, sliced to
// `plan`: arrays indexed [plan][...] and arrays indexed [block][plan][...].
#define VKCALC_PLAN(out, res, name, plan) (out)[#name] = ::vkcalc::PlanSlice((res).name, plan)
#define VKCALC_BLOCKS(out, res, name, plan) \
  (out)[#name] = ::vkcalc::BlockPlanSlice((res).name, plan)
