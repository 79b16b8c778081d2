// The texture cache and its default decoder (PNG files through SDL_image, no video needed).
#include "engine/media/TextureCache.h"

#include <algorithm>
#include <iterator>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/media/ImageBytes.h"
#include "engine/media/PackedImage.h"
#include "engine/media/TextureWarmUp.h"

namespace engine {

// The default decoder reads maxSide through this at each call, so a limit set later applies
// without setting the decoder again.
TextureCache::TextureCache() : maxSide(PictureLimits::side) {
    setDecoder(nullptr);
}

TextureCache& TextureCache::instance() {
    // Never deleted, so the cache and its textures are not torn down among other statics at exit.
    static auto* cache = new TextureCache;
    return *cache;
}

// Looks in the cached textures, then the failed paths, then the packed copies, and last on disk. A
// failed path stays null without another try until removeAll, addTexture or addDecoded clears it.
Texture* TextureCache::addImage(const std::string& path) {
    if (auto it = textures.find(path); it != textures.end()) {
        it->second.asked = tick;
        return it->second.texture.get();
    }
    if (failed.count(path)) return nullptr;
    std::optional<DecodedImage> image;
    // The packed copy stays in place, so the texture can be made again after a release. If it does
    // not unpack, the file is decoded instead.
    if (auto it = packed.find(path); it != packed.end()) image = unpack(it->second);
    const std::optional<std::string> full =
        image ? std::nullopt : resolveAssetPath(path);  // logs a refusal itself
    if (full) {
        ++decodes;
        std::string why;
        image = decoder(*full, why);
        if (!image) log("texture: cannot load '" + path + "': " + (why.empty() ? "broken" : why));
    }
    Texture* texture =
        image ? Texture::create(image->width, image->height, std::move(image->rgba), path)
              : nullptr;
    if (!texture) {
        failed[path] = true;
        return nullptr;
    }
    texture->setDropPixelsOnceUploaded(dropPixels);
    textures[path] = Entry{texture, tick, true};
    return texture;
}

void TextureCache::addTexture(const std::string& path, Texture* texture) {
    if (!texture) {
        log("texture: addTexture with null for '" + path + "'; nothing cached");
        return;
    }
    // Marked as not from a file, so releaseUnused leaves it alone. It replaces any texture already
    // under the path.
    textures[path] = Entry{texture, tick, false};
    failed.erase(path);
}

bool TextureCache::contains(const std::string& path) const {
    return textures.count(path) > 0;
}

// Forgetting failures lets a missing file be tried again. The wanted lists, the tick and the
// decode count stay.
void TextureCache::removeAll() {
    textures.clear();
    packed.clear();
    failed.clear();
}

void TextureCache::setDecoder(Decoder d) {
    if (!d)
        d = [this](const std::string& fullPath, std::string& why) {
            return loadPictureFile(fullPath, maxSide, why);
        };
    decoder = std::move(d);
}

void TextureCache::setMaxPictureSide(int side) {
    // 8192 becomes 4096, and 0 or less becomes 1. Textures already cached are not checked again.
    maxSide = std::clamp(side, 1, PictureLimits::side);
}

Texture* TextureCache::addDecoded(const std::string& path, DecodedImage image) {
    // The picture handed in is discarded here, and the cached one's asked tick does not change.
    if (auto it = textures.find(path); it != textures.end()) return it->second.texture.get();
    ++decodes;
    Texture* texture = Texture::create(image.width, image.height, std::move(image.rgba), path);
    if (!texture) return nullptr;
    texture->setDropPixelsOnceUploaded(dropPixels);
    failed.erase(path);
    // Decoded ahead is not asked for: only being wanted or shown keeps it.
    textures[path] = Entry{texture, 0, true};
    return texture;
}

void TextureCache::setWanted(std::vector<std::string> pathsAndFolders,
                             std::vector<std::string> choiceList) {
    // Only stores the lists; releaseUnused and setDecodeAhead act on them.
    wanted = std::move(pathsAndFolders);
    choices = std::move(choiceList);
}

void TextureCache::addPacked(const std::string& path, PackedImage image) {
    if (!textures.count(path)) packed[path] = std::move(image);
}

namespace {

bool isFolder(const std::string& entry) {
    return entry.ends_with("/*");
}

// Whether a path or "folder/*" entry names the path: a folder names the pictures directly in it.
bool names(const std::string& entry, const std::string& path) {
    if (!isFolder(entry)) return entry == path;
    const std::string_view folder = std::string_view(entry).substr(0, entry.size() - 1);
    return path.starts_with(folder) && path.find('/', folder.size()) == std::string::npos;
}

}  // namespace

bool TextureCache::listHolds(const std::vector<std::string>& pathsAndFolders,
                             const std::string& path) {
    return std::any_of(pathsAndFolders.begin(), pathsAndFolders.end(),
                       [&](const std::string& entry) { return names(entry, path); });
}

void TextureCache::releaseUnused(std::uint64_t askedSince) {
    std::size_t released = 0;
    if (releaseOn)
        released = std::erase_if(textures, [&](const auto& item) {
            const Entry& entry = item.second;
            return entry.fromFile && entry.asked < askedSince &&
                   entry.texture->referenceCount() == 1 && !isWanted(item.first);
        });
    // Packed copies that are no longer choices go even when releasing is off, and they count
    // towards calling the hook.
    released +=
        std::erase_if(packed, [&](const auto& item) { return !listHolds(choices, item.first); });
    // Runs after both erasures, when their memory is free, and before new decoding is queued.
    if (released > 0 && afterRelease) afterRelease();
    queueWanted();
}

void TextureCache::setDecodeAhead(bool on) {
    decodeAhead = on;
    // When turned off, this call returns at once and queues nothing.
    queueWanted();
}

namespace {

// The pictures a list names, its folders looked up in the asset folder (listed once, lazily).
std::vector<std::string> picturesIn(const std::vector<std::string>& list,
                                    std::vector<std::string>& assets) {
    std::vector<std::string> paths;
    for (const std::string& entry : list) {
        if (!isFolder(entry)) {
            paths.push_back(entry);
            continue;
        }
        // An empty list also means "not listed yet", so a list of plain paths never lists the
        // assets. If no PNG is found, each folder entry looks again.
        if (assets.empty()) assets = listAssets(".png");
        std::copy_if(assets.begin(), assets.end(), std::back_inserter(paths),
                     [&](const std::string& path) { return names(entry, path); });
    }
    return paths;
}

}  // namespace

void TextureCache::queueWanted() const {
    if (!decodeAhead) return;
    // Shared by both calls below, so the second reuses the listing made by the first.
    std::vector<std::string> assets;
    // Each skips what is cached or queued.
    TextureWarmUp::instance().add(picturesIn(wanted, assets));
    TextureWarmUp::instance().add(picturesIn(choices, assets), true);
}

}  // namespace engine
