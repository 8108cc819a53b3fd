#pragma once

// Whether the benchmarks hold their measured times to their limits. The
// sanitizers multiply the cost of every allocation and memory access, so a
// build with them only reports the times; a build without them holds each
// benchmark to its limit. The benchmarks with limits run alone (RUN_SERIAL
// in tests/CMakeLists.txt), so parallel tests do not share their cores.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool timeLimitsHold = false;
#else
constexpr bool timeLimitsHold = true;
#endif
