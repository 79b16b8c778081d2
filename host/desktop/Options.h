// The desktop host's command line: a pure parser (arguments in, options or a message out), so it
// can be tested and fuzzed without running anything.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// The program's exit codes, as --help and the README name them.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // the run could not start or could not do what was asked
inline constexpr int kExitUsage = 2;   // the command line cannot be used
inline constexpr int kExitInterrupted = 130;  // SIGINT (Ctrl-C): 128 + 2
inline constexpr int kExitTerminated = 143;   // SIGTERM: 128 + 15

// The limits the parser enforces, named in its messages.
inline constexpr int kMinWindowSide = 16, kMaxWindowSide = 16384;
inline constexpr double kMaxInterstitialSeconds = 3600;
inline constexpr long kMaxFrames = 100'000'000;
inline constexpr double kMaxSeconds = 1'000'000;

struct InterstitialPolicy {
    enum class Kind { Never, Now, After } kind = Kind::After;
    float seconds = 3;  // for After
};

struct Options {
    int windowWidth = 960, windowHeight = 640;
    bool fullscreen = false;
    bool headless = false;
    // Draws every headless frame instead of only those whose picture is kept (for comparing).
    bool drawEveryFrame = false;
    bool mute = false;   // no audio device
    std::string assets;  // empty: look in the usual places
    std::string script, screenshot, dump;
    std::optional<std::uint32_t> seed;
    std::optional<long> frames;
    std::optional<double> seconds;
    InterstitialPolicy interstitial;
};

struct ParsedOptions {
    enum class Outcome { Run, Help, Version, UsageError } outcome = Outcome::Run;
    Options options;      // what to run, for Run
    std::string message;  // the help or version text, or what is wrong with the command line

    bool runs() const { return outcome == Outcome::Run; }
    // kExitDone for Run, Help and Version; kExitUsage for a usage error.
    int exitCode() const { return outcome == Outcome::UsageError ? kExitUsage : kExitDone; }
};

// The arguments after the program's name. Reads no file and prints nothing.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);
// Never, now or after:N (N seconds, 0 to kMaxInterstitialSeconds, digits with an optional
// fraction).
std::optional<InterstitialPolicy> parseInterstitial(const std::string& text);
std::string helpText();

}  // namespace desktop
