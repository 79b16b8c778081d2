// The warm-up's queue and its one worker thread.
#include "engine/media/TextureWarmUp.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "engine/core/AssetPath.h"
#include "engine/media/ImageBytes.h"

namespace engine {

namespace {
constexpr std::size_t kAhead = 1;
}  // namespace

TextureWarmUp& TextureWarmUp::instance() {
    // Never destroyed: the worker waits on it until the process ends.
    static auto* warmUp = new TextureWarmUp;
    return *warmUp;
}

void TextureWarmUp::add(const std::vector<std::string>& paths, bool packed) {
    TextureCache& cache = TextureCache::instance();
    std::vector<Job> jobs;
    for (const std::string& path : paths) {
        if (cache.contains(path) || (packed && cache.isPacked(path))) continue;
        std::optional<std::string> full = resolveAssetPath(path);
        if (!full) continue;
        const std::optional<PictureSize> size = pngFileSize(*full);
        jobs.push_back({path, std::move(*full), cache.currentDecoder(), std::nullopt, packed,
                        std::nullopt, size ? std::size_t(size->width) * size->height : 0});
    }
    if (jobs.empty()) return;
    // SDL_image sets its PNG reader up on first use, which must not happen on two threads.
    IMG_Init(IMG_INIT_PNG);
    std::lock_guard<std::mutex> hold(lock);
    for (Job& job : jobs) {
        auto same = [&](const Job& j) { return j.path == job.path; };
        if (std::any_of(queued.begin(), queued.end(), same) ||
            std::any_of(finished.begin(), finished.end(), same))
            continue;
        // Largest first: the pictures of a stage all end up held, and the big ones' decoding
        // (the decoded copy and SDL's own) then comes while the fewest of them are held yet.
        auto after = std::find_if(queued.begin(), queued.end(),
                                  [&](const Job& j) { return j.pixels < job.pixels; });
        queued.insert(after, std::move(job));
    }
    if (!worker) worker.emplace([this] { work(); });
    changed.notify_all();
}

void TextureWarmUp::work() {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        // Only a few finished pictures wait at a time: decoded pixels are the memory to save.
        // Nor is one decoded while the last one handed over is being uploaded: its pixels and
        // the renderer's copy would be held at the same time as this one's and SDL's.
        changed.wait(
            hold, [this] { return !queued.empty() && finished.size() < kAhead && !handingOver; });
        Job job = std::move(queued.front());
        queued.pop_front();
        busy = true;
        hold.unlock();
        std::string why;  // a picture that fails is reported by the game's own load of it
        job.image = job.decoder(job.fullPath, why);
        if (job.pack && job.image) job.packed = pack(*std::exchange(job.image, std::nullopt));
        hold.lock();
        busy = false;
        finished.push_back(std::move(job));
        changed.notify_all();
    }
}

Texture* TextureWarmUp::takeReady() {
    std::optional<Job> job;
    {
        std::lock_guard<std::mutex> hold(lock);
        // The picture handed over last time is uploaded by now.
        handingOver = false;
        if (!finished.empty()) {
            job = std::move(finished.front());
            finished.pop_front();
            handingOver = true;
        }
    }
    changed.notify_all();
    if (!job) return nullptr;
    TextureCache& cache = TextureCache::instance();
    if (job->packed) cache.addPacked(job->path, std::move(*job->packed));
    if (!job->image || cache.contains(job->path)) return nullptr;
    return cache.addDecoded(job->path, std::move(*job->image));
}

void TextureWarmUp::cancel() {
    std::unique_lock<std::mutex> hold(lock);
    queued.clear();
    changed.wait(hold, [this] { return !busy; });
    finished.clear();
    handingOver = false;
}

std::size_t TextureWarmUp::pending() const {
    std::lock_guard<std::mutex> hold(lock);
    return queued.size() + finished.size() + (busy ? 1 : 0);
}

}  // namespace engine
