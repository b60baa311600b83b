/*
 * Writes a timed marker line when tracing is on; the time is monotonic seconds times a million
 * plus nanoseconds over a thousand.
 */
#include "widgets/TraceEvents.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

void traceEvent(const char* name) {
    static const bool tracing = std::getenv("KURVEX_TRACE") != nullptr;
    if (!tracing)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "kurvex-trace %s %lld\n", name,
                 static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
    std::fflush(stderr);
}
