// Picture decoding through SDL_image from memory, after the PNG header has shown the sides, so
// that a small file cannot make the decoder allocate gigabytes.
#include "engine/media/ImageBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "engine/core/AssetFile.h"

namespace engine {

namespace {

// Each byte is widened to unsigned 32 bits before its shift: left as an int, a top byte of 0x80 or
// more would shift into the sign bit. The bytes 00 00 01 00 give 256. The caller makes sure that
// four bytes are there.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

}  // namespace

std::optional<DecodedImage> surfaceToImage(SDL_Surface* surface) {
    // A palette picture goes through an RGBA surface first: a pixel conversion knows no palette.
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        // The copy is RGBA, which is not indexed, so the call below goes one level deep and no
        // further. Only this copy is freed here; the surface passed in stays the caller's.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) return std::nullopt;
        std::optional<DecodedImage> image = surfaceToImage(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }
    // Converted straight into the image's own rows: a large picture is held twice at most.
    DecodedImage image;
    image.width = surface->w;
    image.height = surface->h;
    // The cast comes first so that the whole product is computed in size_t: 4096 x 4096 x 4 is
    // 67108864 bytes.
    image.rgba.resize(std::size_t(surface->w) * surface->h * 4);
    // SDL asks for a lock before the pixels of some surfaces (RLE ones) may be read. The result is
    // kept in a variable so that a failed conversion unlocks too.
    SDL_LockSurface(surface);
    const int converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                            surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                                            image.rgba.data(), surface->w * 4);
    SDL_UnlockSurface(surface);
    if (converted != 0) return std::nullopt;
    return image;
}

std::optional<PictureSize> pngSize(std::span<const std::uint8_t> bytes) {
    // The signature, then the IHDR chunk (length 13) with width and height first.
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover all that is read below: signature 8, chunk length 4, chunk type 4, width 4,
    // height 4. The size is tested first, so memcmp never runs past a short input.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0) return std::nullopt;
    if (bigEndian32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t w = bigEndian32(bytes.data() + 16), h = bigEndian32(bytes.data() + 20);
    // Sides above 0x7fffffff would turn negative in the int fields of PictureSize and slip under a
    // caller's upper limit.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
    return PictureSize{int(w), int(h)};
}

std::optional<PictureSize> pngFileSize(const std::string& fullPath) {
    std::uint8_t head[24];
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) return std::nullopt;
    const std::size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    // Only the bytes really read are passed on; a file shorter than 24 bytes is refused there, and
    // the unset rest of head is not looked at.
    return pngSize(std::span(head, got));
}

std::optional<DecodedImage> decodeImageBytes(std::span<const std::uint8_t> bytes, int maxSide,
                                             std::string& why) {
    const std::optional<PictureSize> size = pngSize(bytes);
    if (!size) {
        why = "not a PNG picture";
        return std::nullopt;
    }
    if (size->width > maxSide || size->height > maxSide) {
        why = "too large: " + std::to_string(size->width) + " x " + std::to_string(size->height) +
              " pixels, the limit is " + std::to_string(maxSide) + " a side";
        return std::nullopt;
    }
    // SDL_RWFromConstMem takes its size as an int, so a larger span would be cut by the cast.
    if (bytes.size() > std::size_t(SDL_MAX_SINT32)) {
        why = "too large a file";
        return std::nullopt;
    }
    // The stream reads the span in place, so the bytes must stay alive until loading ends. The 1
    // on the next line makes SDL_image close the stream, also when loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    std::optional<DecodedImage> image;
    // The limit was checked against the header, so a surface with other sides is not converted.
    if (loaded && loaded->w == size->width && loaded->h == size->height)
        image = surfaceToImage(loaded);
    if (loaded) SDL_FreeSurface(loaded);
    if (!image) why = std::string("a broken PNG: ") + (loaded ? "cannot convert" : IMG_GetError());
    return image;
}

std::optional<DecodedImage> loadPictureFile(const std::string& fullPath, int maxSide,
                                            std::string& why) {
    const std::optional<std::string> bytes = readAssetFile(fullPath, PictureLimits::fileBytes, why);
    if (!bytes) return std::nullopt;
    return decodeImageBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), maxSide,
        why);
}

}  // namespace engine
