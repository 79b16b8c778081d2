// Packing pictures with zstd's fastest level: speed matters more than the last few kilobytes.
#include "engine/media/PackedImage.h"

#include <zstd.h>

namespace engine {

PackedImage pack(const DecodedImage& image) {
    PackedImage packed{image.width, image.height, {}};
    packed.bytes.resize(ZSTD_compressBound(image.rgba.size()));
    const std::size_t size = ZSTD_compress(packed.bytes.data(), packed.bytes.size(),
                                           image.rgba.data(), image.rgba.size(), 1);
    packed.bytes.resize(ZSTD_isError(size) ? 0 : size);
    packed.bytes.shrink_to_fit();
    return packed;
}

std::optional<DecodedImage> unpack(const PackedImage& packed) {
    if (packed.width <= 0 || packed.height <= 0 || packed.bytes.empty()) return std::nullopt;
    DecodedImage image{packed.width, packed.height, {}};
    image.rgba.resize(std::size_t(packed.width) * std::size_t(packed.height) * 4);
    const std::size_t size = ZSTD_decompress(image.rgba.data(), image.rgba.size(),
                                             packed.bytes.data(), packed.bytes.size());
    if (ZSTD_isError(size) || size != image.rgba.size()) return std::nullopt;
    return image;
}

}  // namespace engine
