// Command-line parsing: a table of options, values read without exceptions or regular
// expressions, so no value however long or odd ends the program other than as a usage error.
#include "host/desktop/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

namespace desktop {

namespace {

// Turns the command line into an options structure or a message, driven by one table that also
// produces the help text. For each argument the parser finds the table row, settles where its
// value comes from, and calls the row's handler, which checks the value and stores it or returns a
// complaint. The first complaint ends parsing as a usage error. Number readers shared by the
// handlers accept a value only when the whole text was consumed, and report failure as an empty
// optional.
constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kHelpIndent = 24;

// A value as a message shows it: bounded, and with unprintable bytes replaced.
std::string shown(const std::string& value) {
    // The limit counts bytes of the value; the quotes and the dots come on top of it.
    constexpr std::size_t kLongest = 40;
    std::string out;
    for (std::size_t i = 0; i < value.size() && i < kLongest; ++i) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed.
        const auto c = static_cast<unsigned char>(value[i]);
        out += (c < 0x20 || c >= 0x7f) ? '?' : char(c);
    }
    if (value.size() > kLongest) out += "...";
    return "'" + out + "'";
}

// Checks the half-open range [from, to). An empty range is false, which is how "x720" and "1280x"
// come to be refused.
bool allDigits(const std::string& s, std::size_t from, std::size_t to) {
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// The end check refuses leftovers such as "12x", and from_chars itself skips no spaces and takes
// no plus sign. A number too large for T is an error instead of wrapping: 4294967296 fails for a
// 32-bit unsigned T. So does "-1", since a minus is read only for signed types.
template <class T>
std::optional<T> wholeNumber(const std::string& s) {
    T value{};
    const char* end = s.data() + s.size();
    auto [ptr, error] = std::from_chars(s.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Digits with an optional fraction ("2", "2.5", "2."), finite.
std::optional<double> plainDecimal(const std::string& s) {
    const std::size_t dot = s.find('.');
    const std::size_t intEnd = dot == std::string::npos ? s.size() : dot;
    // These digit checks come first because from_chars alone would also take "-2", "1e3" or "inf".
    // The whole part is required, so ".5" is refused while "2." passes.
    if (!allDigits(s, 0, intEnd)) return std::nullopt;
    if (dot != std::string::npos && dot + 1 < s.size() && !allDigits(s, dot + 1, s.size()))
        return std::nullopt;
    double value = 0;
    auto [ptr, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Looser than plainDecimal: "1e3" and ".5" are accepted here. from_chars also reads "inf" and
// "nan", hence the isfinite test. Negative numbers are returned as they are, so the caller must
// check the range.
std::optional<double> finiteNumber(const std::string& s) {
    double value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, error] = std::from_chars(s.data(), end, value);
    if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Each handler reads its value into the options, or says what it wants instead.
using Handler = std::function<std::optional<std::string>(const std::string&, Options&)>;

// One row serves parsing and help alike. `value` decides whether parseOptions looks for a value,
// and is also the placeholder shown in the help and in "needs a value" messages.
struct OptionSpec {
    const char* name;
    const char* value;  // null for a flag
    const char* help;
    Handler read;
};

std::optional<std::string> readWindow(const std::string& v, Options& o) {
    const std::string wanted =
        "--window wants WxH with sides of " + std::to_string(kMinWindowSide) + " to " +
        std::to_string(kMaxWindowSide) + " pixels, e.g. 1280x720, not " + shown(v);
    // The split is at the first x, so "1280x720x2" leaves "720x2", which fails the digit check.
    const std::size_t x = v.find('x');
    if (x == std::string::npos || !allDigits(v, 0, x) || !allDigits(v, x + 1, v.size()))
        return wanted;
    // Digits alone can still overflow an int; that gives an empty optional, which `fits` treats as
    // out of range.
    auto w = wholeNumber<int>(v.substr(0, x)), h = wholeNumber<int>(v.substr(x + 1));
    auto fits = [](std::optional<int> side) {
        return side && *side >= kMinWindowSide && *side <= kMaxWindowSide;
    };
    if (!fits(w) || !fits(h)) return wanted;
    // Written only after both sides passed, so a refused value leaves neither side changed.
    o.windowWidth = *w;
    o.windowHeight = *h;
    return std::nullopt;
}

// The type sets the range here: whatever does not fit 32 unsigned bits is already refused by
// wholeNumber, so no further comparison is needed.
std::optional<std::string> readSeed(const std::string& v, Options& o) {
    auto seed = wholeNumber<std::uint32_t>(v);
    if (!seed)
        return "--seed wants a whole number from 0 to " +
               std::to_string(std::numeric_limits<std::uint32_t>::max()) + ", not " + shown(v);
    o.seed = *seed;
    return std::nullopt;
}

std::optional<std::string> readFrames(const std::string& v, Options& o) {
    auto frames = wholeNumber<long>(v);
    // The empty case must be tested first, since the comparisons dereference the optional. Zero is
    // refused, so a limit that is set allows at least one frame.
    if (!frames || *frames < 1 || *frames > kMaxFrames)
        return "--frames wants a whole number of frames from 1 to " + std::to_string(kMaxFrames) +
               ", not " + shown(v);
    o.frames = *frames;
    return std::nullopt;
}

std::optional<std::string> readSeconds(const std::string& v, Options& o) {
    auto seconds = finiteNumber(v);
    // Infinity and NaN were dropped by finiteNumber, so these comparisons settle the range. In the
    // message the cast to long prints 1000000 without the six decimals std::to_string gives a
    // double.
    if (!seconds || *seconds <= 0 || *seconds > kMaxSeconds)
        return "--seconds wants a number of seconds above 0 and at most " +
               std::to_string(long(kMaxSeconds)) + ", not " + shown(v);
    o.seconds = *seconds;
    return std::nullopt;
}

std::optional<std::string> readInterstitial(const std::string& v, Options& o) {
    auto policy = parseInterstitial(v);
    if (!policy)
        return "--interstitial wants never, now or after:N with N seconds from 0 to " +
               std::to_string(long(kMaxInterstitialSeconds)) + ", not " + shown(v);
    o.interstitial = *policy;
    return std::nullopt;
}

// Makes a handler for one string member, chosen by pointer to member, so plain text options need
// no function of their own. It never complains: parseOptions has already refused an empty value.
Handler text(std::string Options::*field) {
    return [field](const std::string& v, Options& o) -> std::optional<std::string> {
        o.*field = v;
        return std::nullopt;
    };
}

// The handler ignores its text argument, which parseOptions leaves empty for flags.
Handler flag(bool Options::*field) {
    return [field](const std::string&, Options& o) -> std::optional<std::string> {
        o.*field = true;
        return std::nullopt;
    };
}

// Built on the first call and not changed afterwards, so the pointers findOption returns stay
// valid and can be compared to spot repeats. Row order is the order in the help. --help and
// --version have empty handlers, and calling one would throw std::bad_function_call, so
// parseOptions must return before it reaches the handler call. Limits and defaults in the help
// strings are typed out by hand and must be changed together with the constants in the header.
const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table = {
        {"--help", nullptr, "Show this text and exit.", {}},
        {"--version", nullptr, "Show the version and exit.", {}},
        {"--window", "WxH", "Window size in pixels, sides 16 to 16384 (default 960x640).",
         readWindow},
        {"--fullscreen", nullptr, "Fill the whole screen.", flag(&Options::fullscreen)},
        {"--mute", nullptr, "Play without sound: open no audio device.", flag(&Options::mute)},
        {"--assets", "DIR",
         "The asset folder, the one holding .sudsbury-assets (default: SUDSBURY_ASSETS, else "
         "assets/ beside the program, then the install prefix's share/sudsbury).",
         text(&Options::assets)},
        {"--headless", nullptr,
         "No window and no sound: a virtual clock of 1/60 s a frame, as fast as it goes.",
         flag(&Options::headless)},
        {"--draw-every-frame", nullptr,
         "With --headless, draw every frame, not only those whose picture is kept (slower).",
         flag(&Options::drawEveryFrame)},
        {"--script", "FILE", "Play the timed commands of FILE (see the README).",
         text(&Options::script)},
        {"--screenshot", "FILE", "Save the last frame as a PNG file when the run ends.",
         text(&Options::screenshot)},
        {"--dump", "FILE", "Write the scene tree as JSON when the run ends.", text(&Options::dump)},
        {"--interstitial", "WHEN",
         "When the stand-in advertisement closes: never, now or after:N, N seconds from 0 to "
         "3600 (default after:3).",
         readInterstitial},
        {"--seed", "N",
         "Seed of the random numbers, 0 to 4294967295 (default: a fresh one, logged at start).",
         readSeed},
        {"--frames", "N", "Stop after N frames (1 to 100000000), in a window too.", readFrames},
        {"--seconds", "S", "Stop after S seconds (above 0, at most 1000000), in a window too.",
         readSeconds},
    };
    return table;
}

// Names must match exactly, dashes included; abbreviations are not recognised. Null means there is
// no such option.
const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& spec : optionTable())
        if (name == spec.name) return &spec;
    return nullptr;
}

// Words of text laid into lines of the help's width, the first after `lead` and the rest
// indented by `indent`.
std::string wrapped(std::string line, const std::string& text, std::size_t indent) {
    // Pads the lead to the text column: "  --seed N" has 10 characters and gets 14 spaces to reach
    // 24. A lead that already fills the column still gets one space, so it never touches the text.
    if (!line.empty()) line.append(line.size() < indent ? indent - line.size() : 1, ' ');
    std::istringstream words(text);
    std::string out, word;
    bool lineEmpty = true;
    while (words >> word) {
        // The 1 is the joining space, and a line of exactly 80 characters is still allowed.
        // `lineEmpty` means no word placed yet, even if a lead or indent is there, so a word too
        // wide for the line is written anyway instead of leaving a bare line before it.
        if (!lineEmpty && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n";
            line = std::string(indent, ' ');
            lineEmpty = true;
        }
        if (!lineEmpty) line += ' ';
        line += word;
        lineEmpty = false;
    }
    return out + line + "\n";
}

// Starts from a fresh result, so option values read before the error are not passed on.
ParsedOptions usageError(const std::string& message) {
    ParsedOptions p;
    p.outcome = ParsedOptions::Outcome::UsageError;
    p.message = message;
    return p;
}

}  // namespace

std::optional<InterstitialPolicy> parseInterstitial(const std::string& text) {
    if (text == "never") return InterstitialPolicy{InterstitialPolicy::Kind::Never, 0};
    if (text == "now") return InterstitialPolicy{InterstitialPolicy::Kind::Now, 0};
    static const std::string prefix = "after:";
    // compare clamps the length to the text, so input shorter than the prefix simply differs and
    // nothing is thrown.
    if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    auto seconds = plainDecimal(text.substr(prefix.size()));
    // Only the upper bound needs testing, because plainDecimal admits no sign. Both after:0 and
    // after:3600 are accepted.
    if (!seconds || *seconds > kMaxInterstitialSeconds) return std::nullopt;
    return InterstitialPolicy{InterstitialPolicy::Kind::After, float(*seconds)};
}

std::string helpText() {
    std::string help = "Usage: sudsbury [OPTION]...\n\n";
    help += wrapped("",
                    "Sudsbury, a children's laundry-service game. Without --headless it opens a "
                    "window and plays until the window is closed; with --headless it runs without "
                    "a display until --frames, --seconds or the end of --script (one frame when "
                    "none is given).",
                    0);
    help += "\nOptions:\n";
    // Options come straight from the table, so a new row appears here by itself; the keys,
    // environment and exit status sections are written out and need editing by hand.
    for (const OptionSpec& spec : optionTable()) {
        std::string lead = std::string("  ") + spec.name;
        if (spec.value) lead += std::string(" ") + spec.value;
        help += wrapped(lead, spec.help, kHelpIndent);
    }
    help += "\nKeys:\n";
    help += wrapped("  Escape", "The back key: asks whether to stop playing.", kHelpIndent);
    help += "\nEnvironment:\n";
    help +=
        wrapped("  SUDSBURY_ASSETS", "The asset folder when --assets is not given.", kHelpIndent);
    help += "\nExit status:\n";
    help += wrapped("  0", "The run ended as asked (window closed, limit or script reached).",
                    kHelpIndent);
    help += wrapped("  1",
                    "The run failed: no asset folder, a script that cannot be read, no display "
                    "for a window, a file that cannot be written.",
                    kHelpIndent);
    help += wrapped("  2", "The command line cannot be used.", kHelpIndent);
    help += wrapped("  130, 143", "Stopped by Ctrl-C (SIGINT) or by SIGTERM.", kHelpIndent);
    return help;
}

// Works from left to right and returns at the first problem, so one message is reported even when
// several arguments are wrong.
ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    std::vector<const OptionSpec*> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        // Only an argument starting with -- is split, and at its first equals sign: "--script=a=b"
        // gives the name --script and the value "a=b".
        const bool joined = argument.rfind("--", 0) == 0 && equals != std::string::npos;
        const std::string name = joined ? argument.substr(0, equals) : argument;
        const OptionSpec* spec = findOption(name);
        if (!spec) {
            // Without a leading dash it is a stray word rather than a misspelt option, so the
            // message differs. A single dash, as in "-x", counts as an unknown option.
            if (argument.rfind("-", 0) != 0)
                return usageError("unexpected argument " + shown(argument) +
                                  " (options start with --)");
            return usageError("unknown option " + shown(name));
        }
        // Table rows are unique, so comparing addresses is enough, and "--seed 1 --seed=2" is
        // caught in spite of the two spellings.
        for (const OptionSpec* earlier : given)
            if (earlier == spec) return usageError(std::string(spec->name) + " given twice");
        given.push_back(spec);

        // Returns at once, so arguments after --help are not examined, while a mistake before it
        // still wins: "--bogus --help" is a usage error.
        if (std::string(spec->name) == "--help") {
            parsed.outcome = ParsedOptions::Outcome::Help;
            parsed.message = helpText();
            return parsed;
        }
        if (std::string(spec->name) == "--version") {
            parsed.outcome = ParsedOptions::Outcome::Version;
            parsed.message = std::string("sudsbury ") + SUDSBURY_VERSION + "\n";
            return parsed;
        }
        std::string value;
        if (!spec->value) {
            if (joined) return usageError(std::string(spec->name) + " takes no value");
        } else if (joined) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) {
            // Advancing i consumes the value so the loop does not read it as an option. A
            // following argument that starts with -- is not taken, so "--script --mute" reports a
            // missing value; a file with such a name has to be given as "--script=--mute".
            value = arguments[++i];
        } else {
            return usageError(std::string(spec->name) + " needs a value (" + spec->value + ")");
        }
        // Catches both "--seed=" and a separate empty argument, so handlers of options with a
        // value never see empty text.
        if (spec->value && value.empty())
            return usageError(std::string(spec->name) + " needs a value (" + spec->value + ")");
        if (auto problem = spec->read(value, parsed.options)) return usageError(*problem);
    }
    // Checked after the loop because the two may come in either order.
    if (parsed.options.frames && parsed.options.seconds)
        return usageError("--frames and --seconds cannot be used together");
    return parsed;
}

}  // namespace desktop
