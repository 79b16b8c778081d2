// Picture bytes as pictures and embedded particle textures arrive: the header check, then the
// decoder, never beyond the side limit.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/media/ImageBytes.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int side = 1024;
    const std::span<const std::uint8_t> bytes(data, size);
    std::string why;
    const auto image = engine::decodeImageBytes(bytes, side, why);
    const auto header = engine::pngSize(bytes);
    if (!image) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    FUZZ_CHECK(header && header->width == image->width && header->height == image->height);
    FUZZ_CHECK(image->width <= side && image->height <= side);
    FUZZ_CHECK(image->rgba.size() == std::size_t(image->width) * image->height * 4);
    return 0;
}
