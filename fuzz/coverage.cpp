// Tells libFuzzer, which expects Clang's counters, what GCC's instrumentation reports.

#include <cstdint>

namespace {

[[gnu::section("__libfuzzer_extra_counters")]] std::uint8_t edges[1 << 16];
std::uintptr_t previousBlock;

}  // namespace

extern "C" void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++edges[(block ^ previousBlock) % sizeof edges];
    previousBlock = block >> 1;
}

extern "C" void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" void __sanitizer_cov_trace_cmpd(double, double) {}
