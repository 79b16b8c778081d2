// The host's option parser: the input is the argument list, split at NUL bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/desktop/Options.h"
#include "tests/fuzz/FuzzCheck.h"

// Cuts the raw bytes into arguments at each NUL, stopping at 64, then checks that a parse that
// does not run has a message and that one that does has its numbers in range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += char(data[i]);
        }
    }
    // A last argument needs no NUL after it. The cap holds here too, since current has just been
    // cleared when the 64th argument goes in. The bytes "a", NUL, NUL, "b" give "a", an empty
    // argument and "b".
    if (!current.empty()) args.push_back(current);
    const desktop::ParsedOptions parsed = desktop::parseOptions(args);
    if (!parsed.runs()) {
        FUZZ_CHECK(!parsed.message.empty());
        return 0;
    }
    const desktop::Options& o = parsed.options;
    FUZZ_CHECK(parsed.exitCode() == 0);
    FUZZ_CHECK(o.windowWidth >= 16 && o.windowWidth <= 16384);
    FUZZ_CHECK(o.windowHeight >= 16 && o.windowHeight <= 16384);
    FUZZ_CHECK(o.interstitial.seconds >= 0 && o.interstitial.seconds <= 3600);
    FUZZ_CHECK(!o.frames || *o.frames > 0);
    FUZZ_CHECK(!o.seconds || (*o.seconds > 0 && *o.seconds <= desktop::kMaxSeconds));
    return 0;
}
