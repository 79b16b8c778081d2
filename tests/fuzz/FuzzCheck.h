// What the fuzz targets share: a check that stops the run loudly, and a silent engine log.
#pragma once
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

// A broken promise of the code under test: printed, then the run aborts so the fuzzer keeps the
// input.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

inline void silenceEngineLog() {
    static const bool once = [] {
        engine::setLogSink([](engine::LogPriority, std::string_view, std::string_view) {});
        return true;
    }();
    (void)once;
}
