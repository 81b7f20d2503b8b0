#pragma once
// Wall-clock timing for the benchmarks: the best of several runs, so a busy
// machine disturbs the figure as little as possible.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>

namespace ZarvoBench {

// Seconds taken by the fastest of `runs` calls of `body`.
inline double BestOf(int runs, const std::function<void()>& body) {
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    body();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

inline void Print(const char* name, double value, const char* unit) { std::printf("%s: %.2f %s\n", name, value, unit); }

} // namespace ZarvoBench
