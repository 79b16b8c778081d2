// The engine's log call: a priority, a tag and a line of text, written to a replaceable sink.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogPriority : int { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

using LogSink = std::function<void(LogPriority, std::string_view tag, std::string_view text)>;

void log(LogPriority priority, std::string_view tag, std::string_view text);
// Convenience for the engine's own diagnostics: info priority, tag "engine".
void log(std::string_view text);
// Replaces the sink (the default writes "tag: text" to stderr); returns the old one.
LogSink setLogSink(LogSink sink);

}  // namespace engine
