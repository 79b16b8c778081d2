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
    using Decoder = std::function<std::optional<DecodedImage>(const std::string& fullPath)>;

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
    // The default decoder reads PNG (and what SDL_image reads) from disk.
    void setDecoder(Decoder decoder);
    const Decoder& currentDecoder() const { return decoder; }
    // Puts a picture decoded elsewhere (the warm-up, with currentDecoder()) under its path, as
    // addImage would have; a path already cached keeps its texture.
    Texture* addDecoded(const std::string& path, DecodedImage image);

  private:
    TextureCache();
    std::map<std::string, RefPtr<Texture>> textures;
    std::map<std::string, bool> failed;
    Decoder decoder;
    unsigned decodes = 0;
    bool dropPixels = false;
};

}  // namespace engine
