// The paint's calculation on a typical two-storey house and on a house at
// the model's capacity: three storeys with every element table of every
// plan full.
#include <benchmark/benchmark.h>

#include "calc/chain.h"
#include "calc/grid.h"
#include "support/calc_house.h"

namespace {

using namespace vk;

std::unique_ptr<Document> TypicalHouse() {
  auto d = test::MakeDocument();
  for (int p = 0; p < PlanCount; ++p) {
    d->model.TopStorey[p] = 1;
    for (int s = 0; s < 2; ++s) {
      // A 7.28 m x 9.1 m house: columns every 0.91 m on the outline and
      // every 1.82 m inside, walls on the outline and two inner lines.
      for (int x = 50; x <= 58; ++x)
        for (int y = 50; y <= 60; ++y)
          if (x == 50 || x == 58 || y == 50 || y == 60 || (x % 2 == 0 && y % 2 == 0))
            test::AddHashira(*d, p, s, x, y, s == 0 ? 1 : 2).setsu = 4 + (x + y) % 8;
      for (int x = 50; x < 58; ++x) {
        test::AddKabe(*d, p, s, x, 50, x + 1, 50).braceKind = 4;
        test::AddKabe(*d, p, s, x, 60, x + 1, 60).opening = x % 3 == 0 ? 1 : 0;
        test::AddKabe(*d, p, s, x, 55, x + 1, 55);
      }
      for (int y = 50; y < 60; ++y) {
        test::AddKabe(*d, p, s, 50, y, 50, y + 1).facingRowA = 3;
        test::AddKabe(*d, p, s, 58, y, 58, y + 1).braceKind = 5;
        test::AddKabe(*d, p, s, 54, y, 54, y + 1);
      }
      test::AddYukaRect(*d, p, s, 50, 50, 58, 60, s == 0 ? 0 : 3);
      test::AddYukaRect(*d, p, s, 58, 52, 60, 55, 17);
      test::AddYukaTri(*d, p, s, 50, 60, 54, 60, 50, 62, 4);
    }
  }
  d->settings.SnowLoad = 0.26;
  return d;
}

template <typename Table, typename Make>
void Fill(Table& t, int p, int s, Make make) {
  for (int i = 0; i < Table::kCapacity; ++i) t.Append(p, s, make(i));
}

std::unique_ptr<Document> CapacityHouse() {
  auto d = test::MakeDocument();
  Model& m = d->model;
  for (int p = 0; p < PlanCount; ++p) {
    m.TopStorey[p] = 2;
    for (int s = 0; s < StoreyCount; ++s) {
      Fill(m.Hashira, p, s, [](int i) {
        HashiraRec h{};
        h.x = 20 + i % 20;
        h.y = 20 + i / 20;
        h.kind = 1 + i % 3;
        h.setsu = i % 30;
        h.deterioration = 2;
        return h;
      });
      Fill(m.Kabe, p, s, [](int i) {
        KabeRec k{};
        k.x1 = 20 + i % 19;
        k.y1 = 20 + (i / 19) % 15;
        k.x2 = k.x1 + (i % 4 == 0 ? 0 : 1);
        k.y2 = k.y1 + (i % 4 == 1 ? 0 : 1);
        k.braceKind = i % 11;
        k.facingRowA = i % 45;
        k.mudRow = i % 6;
        k.deterioration = 2;
        return k;
      });
      Fill(m.SpareLineA, p, s, [](int i) {
        SpareLineARec r{};
        r.x1 = r.x2 = i % 50;
        r.y2 = 5;
        return r;
      });
      Fill(m.Yagiri, p, s, [](int i) {
        YagiriRec y{};
        y.x1 = 20 + i % 19;
        y.y1 = 20;
        y.x2 = y.x1 + 1;
        y.y2 = 20;
        y.weightClass = 1;
        y.slope = 0.5;
        y.height = 0.3;
        return y;
      });
      Fill(m.YukaRect, p, s, [](int i) {
        YukaRectRec r{};
        r.x1 = 20 + i % 10;
        r.y1 = 20 + i / 10;
        r.x2 = r.x1 + 10;
        r.y2 = r.y1 + 8;
        r.specCode = i % 20;
        r.liveLoad = 100;
        r.deadLoad = 500;
        return r;
      });
      Fill(m.YukaTri, p, s, [](int i) {
        YukaTriRec t{};
        t.x1 = 20 + i % 10;
        t.y1 = 20;
        t.x2 = t.x1 + 8;
        t.y2 = 20 + i % 7;
        t.x3 = t.x1;
        t.y3 = 30;
        t.specCode = i % 20;
        return t;
      });
      Fill(m.YukaShiyouRect, p, s, [](int i) {
        return YukaShiyouRectRec{0, 20 + i % 10, 20, 30 + i % 10, 30, 12};
      });
      Fill(m.YukaShiyouTri, p, s, [](int i) {
        return YukaShiyouTriRec{0, 20, 20, 30, 20, 20 + i % 10, 30, 12};
      });
      Fill(m.Moji, p, s, [](int i) {
        return MojiRec{0, 20 + i % 20, 20, 20 + i % 20, 20, {u'A'}};
      });
      Fill(m.Kiso, p, s, [](int i) { return KisoRec{0, 20 + i % 19, 20, 21 + i % 19, 20, 1}; });
      Fill(m.Sen, p, s, [](int i) {
        SenRec r{};
        r.x1 = 20;
        r.x2 = 40;
        r.y1 = r.y2 = 20 + i % 20;
        return r;
      });
      Fill(m.SpareLineB, p, s, [](int i) { return SpareLineBRec{i % 50, 0, i % 50, 5, 0}; });
    }
  }
  d->settings.SnowLoad = 0.52;
  return d;
}

void RunChain(benchmark::State& state, std::unique_ptr<Document> d) {
  SilentUserInterface ui;
  for (auto _ : state) {
    RunSheetPaintCalculation(*d, ui);
    benchmark::DoNotOptimize(d->results.HitsuyouTairyoku[0][0][0]);
  }
}

void BM_ChainTypicalHouse(benchmark::State& state) { RunChain(state, TypicalHouse()); }
void BM_ChainCapacityHouse(benchmark::State& state) { RunChain(state, CapacityHouse()); }

void BM_NodeGridCapacityHouse(benchmark::State& state) {
  auto d = CapacityHouse();
  CheckToorishinn(*d);
  for (auto _ : state) {
    UpdateNodeGrid(*d);
    benchmark::DoNotOptimize(d->results.NodeGrid[0][0][20][20]);
  }
}

BENCHMARK(BM_ChainTypicalHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainCapacityHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeGridCapacityHouse)->Unit(benchmark::kMillisecond);

}  // namespace
