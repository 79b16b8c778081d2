// Loads each picture once by asset path and keeps it for the run, or, where memory counts, for
// as long as a scene shows it or the game says it is wanted.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Texture.h"

namespace engine {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

struct PackedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;  // zstd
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
    // How many files were decoded (each path once per run, unless it was given back).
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
    // Wanted pictures: those of the stage on screen and of the one that comes next, as asset
    // paths or as folders written "folder/*" (every picture directly in it). Replaces the
    // set before; a picture wanted stays cached while nothing shows it. Choices are pictures of
    // which a stage shows one or a few, picked as it is built: they are kept packed instead,
    // and made into textures when asked for, without decoding the file again.
    void setWanted(std::vector<std::string> pathsAndFolders, std::vector<std::string> choices = {});
    bool isWanted(const std::string& path) const { return listHolds(wanted, path); }
    // Whether a list of paths and "folder/*" entries, as setWanted takes, names the path.
    static bool listHolds(const std::vector<std::string>& pathsAndFolders, const std::string& path);
    // Off by default (every picture stays for the run). On, releaseUnused gives back the pictures
    // decoded from files that nothing holds, nobody asked for since a given tick and nobody wants.
    // A picture released is decoded afresh when asked for again.
    void setReleaseUnused(bool on) { releaseOn = on; }
    // Called after releaseUnused has given pictures back: the host's allocator can then return
    // what they leave free to the system.
    void setAfterRelease(std::function<void()> hook) { afterRelease = std::move(hook); }
    // Asks come in ticks (the scene control's frames): a scene built in the tick its
    // replacement starts keeps what it asked for, even pictures it shows only later.
    void nextTick() { ++tick; }
    std::uint64_t currentTick() const { return tick; }
    // Releases as above (when on), then queues the wanted pictures not cached yet for decoding
    // ahead (when on). The scene control calls it once an outgoing scene is gone.
    void releaseUnused(std::uint64_t askedSince);
    // Off by default: decoding ahead needs a worker thread and a renderer taking pictures each
    // frame. Turning it on queues the wanted pictures not cached yet at once.
    void setDecodeAhead(bool on);
    // Puts a packed copy under a path (the warm-up's, for choices).
    void addPacked(const std::string& path, PackedImage packed);
    bool isPacked(const std::string& path) const { return packed.count(path) > 0; }

    // The longest picture side taken (PictureLimits::side unless lowered, for instance to what
    // the renderer can hold); a larger value keeps the engine's own limit.
    void setMaxPictureSide(int side);
    int maxPictureSide() const { return maxSide; }

  private:
    struct Entry {
        RefPtr<Texture> texture;
        std::uint64_t asked = 0;  // the tick addImage last gave it out; 0 for never
        bool fromFile = false;    // only these can be decoded again after a release
    };
    TextureCache();
    void queueWanted() const;
    std::map<std::string, Entry> textures;
    std::vector<std::string> wanted, choices;
    std::map<std::string, PackedImage> packed;
    std::uint64_t tick = 1;
    bool releaseOn = false, decodeAhead = false;
    std::function<void()> afterRelease;
    std::map<std::string, bool> failed;
    Decoder decoder;
    unsigned decodes = 0;
    bool dropPixels = false;
    int maxSide;
};

}  // namespace engine
