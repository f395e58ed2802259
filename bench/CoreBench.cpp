// Cost of the frame loop itself: ticking many empty components.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"

namespace {

struct Empty : asedio::Component {
  void onFrame() override {}
};

void BM_TickEmptyComponents(benchmark::State& state) {
  asedio::World world;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) world.createObject("e").addComponent<Empty>();
  world.step();
  for (auto _ : state) world.step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickEmptyComponents)->Arg(10000);

}  // namespace
