// Interval timers and per-frame updates, each bound to a target and known by a key.
#pragma once
#include <functional>
#include <string>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr int kRepeatForever = -1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // An interval timer fires once for every whole interval that has passed (several times in
    // one late frame); interval 0 fires every frame. repeat: extra firings after the first.
    // Scheduling a key that exists changes its interval and keeps its callback's place.
    void schedule(Callback callback, const void* target, float interval, int repeat, float delay,
                  bool paused, const std::string& key);
    // Stops at once, also from inside its own callback. Unknown keys are ignored.
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void scheduleUpdate(Callback callback, const void* target, bool paused);
    void unscheduleUpdate(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Per-frame updates first, then timers.
    void update(float dt);
    void unscheduleAll();

private:
    struct Impl;
    Impl* impl;
};

}  // namespace engine
