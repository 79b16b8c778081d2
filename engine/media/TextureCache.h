// Loads each picture once by asset path and keeps it for the run.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/media/Texture.h"

namespace engine {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class TextureCache {
  public:
    // A decoded picture, or nothing with the reason in why.
    using Decoder =
        std::function<std::optional<DecodedImage>(const std::string& fullPath, std::string& why)>;

    static TextureCache& instance();

    // The cached texture, decoded on first use; null (and one log line per path) when the
    // file is missing, unsafe or broken.
    Texture* addImage(const std::string& path);
    // Puts a ready texture under a path (tests, generated pictures).
    void addTexture(const std::string& path, Texture* texture);
    bool contains(const std::string& path) const;
    // How many files were decoded (each path is decoded once per run).
    unsigned decodeCount() const { return decodes; }
    void removeAll();
    // Whether the pictures decoded from now on drop their pixels once a renderer has them (off
    // by default: tests read them back).
    void setDropPixelsOnceUploaded(bool on) { dropPixels = on; }
    // The default decoder reads PNG files from disk, refusing any longer than the side limit
    // from their header before decoding them.
    void setDecoder(Decoder decoder);
    const Decoder& currentDecoder() const { return decoder; }
    // Puts a picture decoded elsewhere (the warm-up, with currentDecoder()) under its path, as
    // addImage would have; a path already cached keeps its texture.
    Texture* addDecoded(const std::string& path, DecodedImage image);
    // The longest picture side taken (PictureLimits::side unless lowered, for instance to what
    // the renderer can hold); a larger value keeps the engine's own limit.
    void setMaxPictureSide(int side);
    int maxPictureSide() const { return maxSide; }

  private:
    TextureCache();
    std::map<std::string, RefPtr<Texture>> textures;
    std::map<std::string, bool> failed;
    Decoder decoder;
    unsigned decodes = 0;
    bool dropPixels = false;
    int maxSide;
};

}  // namespace engine
