// Command-line parsing with CLI11.
#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <regex>

namespace desktop {

std::optional<InterstitialPolicy> parseInterstitial(const std::string& text) {
    if (text == "never") return InterstitialPolicy{InterstitialPolicy::Kind::Never, 0};
    if (text == "now") return InterstitialPolicy{InterstitialPolicy::Kind::Now, 0};
    static const std::regex after(R"(after:([0-9]+(\.[0-9]*)?))");
    std::smatch m;
    if (!std::regex_match(text, m, after)) return std::nullopt;
    double seconds = std::stod(m[1].str());
    if (!std::isfinite(seconds) || seconds > 3600) return std::nullopt;
    return InterstitialPolicy{InterstitialPolicy::Kind::After, float(seconds)};
}

namespace {

bool parseWindow(const std::string& text, Options& o) {
    static const std::regex size(R"(([0-9]{2,5})x([0-9]{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, size)) return false;
    o.windowWidth = std::stoi(m[1].str());
    o.windowHeight = std::stoi(m[2].str());
    return o.windowWidth >= 16 && o.windowHeight >= 16 && o.windowWidth <= 16384 &&
           o.windowHeight <= 16384;
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
    Options o;
    CLI::App app{
        "Sudsbury, a children's laundry-service game.\n"
        "Without --headless it opens a window and plays until the window is closed; with "
        "--headless it runs without a display on a virtual clock of 1/60 s a frame until "
        "--frames, --seconds or the end of --script (one frame when none is given).",
        "sudsbury"};
    app.set_version_flag("--version", std::string("sudsbury ") + SUDSBURY_VERSION);

    std::string window, interstitial = "after:3";
    long frames = 0;
    double seconds = 0;
    std::uint32_t seed = 0;
    app.add_option("--window", window, "Window size in pixels, WxH (default 960x640)");
    app.add_flag("--fullscreen", o.fullscreen, "Fill the whole screen");
    app.add_flag("--mute", o.mute, "No sound: open no audio device");
    app.add_option("--assets", o.assets, "The asset folder (one holding .sudsbury-assets)");
    app.add_flag("--headless", o.headless, "No window: draw offscreen on a virtual clock");
    app.add_option("--script", o.script, "Play the commands of FILE (see the README)")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG file");
    app.add_option("--dump", o.dump, "Write the scene tree as JSON when the run ends");
    app.add_option("--interstitial", interstitial,
                   "When the interstitial advertisement closes: never, now or after:N seconds "
                   "(default after:3)");
    app.add_option("--seed", seed, "Seed of the random numbers");
    auto* framesOption =
        app.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    app.add_option("--seconds", seconds, "Stop after S seconds")
        ->check(CLI::PositiveNumber)
        ->excludes(framesOption);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, app.exit(e)};
    }
    auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "sudsbury: %s\nRun with --help for more information.\n",
                     message.c_str());
        return ParsedOptions{std::nullopt, 2};
    };
    if (!window.empty() && !parseWindow(window, o))
        return fail("--window wants WxH with sides of 16 to 16384 pixels, e.g. 1280x720");
    auto policy = parseInterstitial(interstitial);
    if (!policy) return fail("--interstitial wants never, now or after:N (N seconds)");
    o.interstitial = *policy;
    if (app.count("--seed")) o.seed = seed;
    if (app.count("--frames")) o.frames = frames;
    if (app.count("--seconds")) o.seconds = seconds;
    return {o, 0};
}

}  // namespace desktop
