// The log call and its replaceable sink.
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {

// A string_view need not end in NUL, so both lengths are passed as explicit precisions.
void writeToStderr(LogPriority, std::string_view tag, std::string_view text) {
    std::fprintf(stderr, "%.*s: %.*s\n", int(tag.size()), tag.data(), int(text.size()),
                 text.data());
}

LogSink& currentSink() {
    static auto* sink = new LogSink(writeToStderr);
    return *sink;
}

}  // namespace

void log(LogPriority priority, std::string_view tag, std::string_view text) {
    currentSink()(priority, tag, text);
}

void log(std::string_view text) {
    log(LogPriority::Info, "engine", text);
}

// An empty sink restores the stderr writer, since calling an empty std::function would throw.
// Passing the returned sink back undoes the replacement.
LogSink setLogSink(LogSink sink) {
    LogSink old = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : LogSink(writeToStderr);
    return old;
}

}  // namespace engine
