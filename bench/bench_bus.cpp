// A post to 20 handlers (about as many as a world change has), with the heap allocations
// made during the timed posts counted: the figure must be zero.
#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "core/bus/Send.h"

namespace {

// Two benchmarks register static objects' member functions with the bus, post in the timed loop
// and divide the allocations made meanwhile by the iterations. One posts a single type straight to
// its handlers. The other has handlers that post a second type while they handle the first, so it
// measures posts made from inside a handler.
struct Listener {
  double sum = 0;
  void OnGold(const lapyard::MsgArgs& args) { sum += args.Double(0) + args.Double(1); }
};

void BM_PostTo20Handlers(benchmark::State& state) {
  using namespace lapyard;
  static Listener listeners[20];
  for (auto& l : listeners) Send::RegisterMsg<&Listener::OnGold>(SendType::GoldChange, &l);
  Send::SendMsg(SendType::GoldChange, 1.0, 2.0);  // warm up
  const long before = bench::Allocations();
  double amount = 0;
  for (auto _ : state) {
    // The arguments change with each post: at amount 2 it carries 2 and 4, and every listener's
    // sum grows by 6.
    Send::SendMsg(SendType::GoldChange, amount, amount * 2);
    amount += 1;
  }
  // Read before the counter is stored, because a new entry in the counters map takes heap memory
  // of its own and would be counted.
  const long allocations = bench::Allocations() - before;
  state.counters["allocs_per_post"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(listeners[0].sum);
  for (auto& l : listeners) Send::UnregisterMsg<&Listener::OnGold>(SendType::GoldChange, &l);
}
BENCHMARK(BM_PostTo20Handlers);

struct Nested {
  void Outer(const lapyard::MsgArgs&) { lapyard::Send::SendMsg(lapyard::SendType::DiamondChange); }
  void Inner(const lapyard::MsgArgs&) { ++count; }
  long count = 0;
};

void BM_NestedPost(benchmark::State& state) {
  using namespace lapyard;
  static Nested n[10];
  for (auto& x : n) {
    Send::RegisterMsg<&Nested::Outer>(SendType::WorldChange, &x);
    Send::RegisterMsg<&Nested::Inner>(SendType::DiamondChange, &x);
  }
  const long before = bench::Allocations();
  for (auto _ : state) Send::SendMsg(SendType::WorldChange, 1);
  state.counters["allocs_per_post"] = benchmark::Counter(
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NestedPost);

}  // namespace
