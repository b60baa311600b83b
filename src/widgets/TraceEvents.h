#pragma once

// Marks a moment the benchmarks time from outside the program (scripts/bench.sh): when the
// environment variable KURVEX_TRACE is set, writes the line
//
//   kurvex-trace <name> <CLOCK_MONOTONIC in microseconds>
//
// to the standard error output at once. Without the variable it does nothing; the variable is
// read once, at the first call.
void traceEvent(const char* name);
