// Packing pictures with zstd's fastest level: speed matters more than the last few kilobytes.
#include "engine/media/PackedImage.h"

#include <zstd.h>

namespace engine {

PackedImage pack(const DecodedImage& image) {
    PackedImage packed{image.width, image.height, {}};
    // Drawn pictures pack 30 to 80 times smaller: room for an eighth of the pixels spares a
    // picture-sized buffer; one that will not fit is packed again with room for the worst case.
    for (std::size_t room : {image.rgba.size() / 8 + 4096, ZSTD_compressBound(image.rgba.size())}) {
        packed.bytes.resize(room);
        const std::size_t size = ZSTD_compress(packed.bytes.data(), packed.bytes.size(),
                                               image.rgba.data(), image.rgba.size(), 1);
        if (!ZSTD_isError(size)) {
            packed.bytes.resize(size);
            packed.bytes.shrink_to_fit();
            return packed;
        }
    }
    packed.bytes.clear();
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
