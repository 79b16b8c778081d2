// The desktop host's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct InterstitialPolicy {
    enum class Kind { Never, Now, After } kind = Kind::After;
    float seconds = 3;  // for After
};

struct Options {
    int windowWidth = 960, windowHeight = 640;
    bool fullscreen = false;
    bool headless = false;
    bool mute = false;   // no audio device
    std::string assets;  // empty: look in the usual places
    std::string script, screenshot, dump;
    std::optional<std::uint32_t> seed;
    std::optional<long> frames;
    std::optional<double> seconds;
    InterstitialPolicy interstitial;
};

// The options, or the exit code when the run ends here (--help, --version, a bad option; the
// message has been printed).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
};

ParsedOptions parseOptions(int argc, const char* const* argv);
std::optional<InterstitialPolicy> parseInterstitial(const std::string& text);

}  // namespace desktop
