#pragma once

#include <benchmark/benchmark.h>

#include "model/workstation.h"

namespace korvint {

/// Generates the ministry installation that the benchmarks share: a current period and the three earlier ones that the
/// link check reads, with 70% of the lines filled and 500 link rules. Every tenth organization is a head with members.
void generateSite(const QString& root, int organizations, FileSystem& files);

/// The workstation over it, in its current period. It opens no documents.
Workstation& benchWorkstation();

/// The key of the generated organization with this number, from 0.
OrgKey generatedKey(int number);

}  // namespace korvint

/// Defines a benchmark that is measured in milliseconds of the wall clock; its body has `state` and `workstation`.
#define KORVINT_BENCHMARK(name)                                                  \
    void name##Body(benchmark::State& state, korvint::Workstation& workstation); \
    void name(benchmark::State& state) {                                         \
        name##Body(state, korvint::benchWorkstation());                          \
    }                                                                            \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime();               \
    void name##Body(benchmark::State& state, [[maybe_unused]] korvint::Workstation& workstation)
