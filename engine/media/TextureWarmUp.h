// Pictures decoded ahead of need: a worker thread decodes the queued paths with the texture
// cache's decoder, and a frame hands at most one finished picture to the cache and the renderer
// (the next is decoded once it is uploaded), so a stage built later finds its pictures ready. It changes only how soon a picture is in the cache,
// never which picture a path gives or what a failed one logs (that stays with addImage).
#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/PackedImage.h"
#include "engine/media/TextureCache.h"

namespace engine {

class TextureWarmUp {
  public:
    static TextureWarmUp& instance();

    // Queues the pictures (asset paths) not cached or queued yet, the largest first (by the
    // sides their headers state; unreadable ones last, in the order given). Packed ones reach
    // the cache as packed copies (see TextureCache::setWanted), not as textures.
    void add(const std::vector<std::string>& paths, bool packed = false);
    // The next picture the worker has finished, now in the texture cache; null when none is
    // ready (a failed decode is left for addImage to report when the game asks). The caller
    // uploads it before it calls again: the worker decodes the next one only after that call.
    Texture* takeReady();
    // Drops the queue and what is finished, once the picture being decoded is done.
    void cancel();
    // Queued, being decoded or finished and not yet taken.
    std::size_t pending() const;

  private:
    struct Job {
        std::string path, fullPath;
        TextureCache::Decoder decoder;
        std::optional<DecodedImage> image;
        bool pack = false;
        std::optional<PackedImage> packed;
        std::size_t pixels = 0;
    };

    TextureWarmUp() = default;
    void work();

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<Job> queued, finished;
    bool busy = false;
    bool handingOver = false;  // a picture taken, not yet uploaded
    std::optional<std::thread> worker;
};

}  // namespace engine
