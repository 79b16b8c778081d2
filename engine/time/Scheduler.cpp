// The scheduler. Records live behind stable pointers and are only marked while the scheduler
// runs them, so a callback may unschedule or reschedule itself or anything else.
#include "engine/time/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame steps summed in float fall a hair short of the interval they add up to.
constexpr float kTimeTolerance = 1e-5f;

// One interval timer. The fields without a default are filled in declaration order by the
// initialiser in schedule, so moving one means changing schedule too. delayPending is worked out
// from delay, which must stay declared before it.
struct Timer {
    Scheduler::Callback callback;
    const void* target;
    std::string key;
    float interval;
    int repeat;  // extra firings after the first; kRepeatForever for no end
    float delay;
    bool paused;
    float elapsed = 0;
    int fired = 0;
    bool delayPending = delay > 0;
    bool removed = false;
};

struct Update {
    Scheduler::Callback callback;
    const void* target;
    bool paused;
    bool removed = false;
};

// Moves the kept records to the front in their order, then erases the leftover tail. With A, B
// (removed), C, the pointer to C moves from slot 2 to slot 1, which destroys B, and slot 2 is
// erased.
template <class T>
void dropRemoved(std::vector<std::unique_ptr<T>>& list) {
    std::size_t kept = 0;
    for (auto& item : list)
        if (!item->removed) list[kept++] = std::move(item);
    list.erase(list.begin() + std::ptrdiff_t(kept), list.end());
}

}  // namespace

// running is above 0 while update is on the stack; dirty says that some record is marked and waits
// for compact.
struct Scheduler::Impl {
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::unique_ptr<Update>> updates;
    int running = 0;
    bool dirty = false;

    // Skips marked records, so a key unscheduled during update can be scheduled again at once as a
    // new record beside the old one.
    Timer* findTimer(const std::string& key, const void* target) const {
        for (const auto& t : timers)
            if (!t->removed && t->target == target && t->key == key) return t.get();
        return nullptr;
    }
    Update* findUpdate(const void* target) const {
        for (const auto& u : updates)
            if (!u->removed && u->target == target) return u.get();
        return nullptr;
    }
    void markRemoved(bool& flag) {
        flag = true;
        dirty = true;
    }
    // Does nothing while update runs: dropping a record then could destroy the callback being
    // executed and would shift the indexes update walks. update calls it again at its end.
    void compact() {
        if (running || !dirty) return;
        dirty = false;
        dropRemoved(timers);
        dropRemoved(updates);
    }
    // The timer is finished once fired exceeds repeat: with repeat 2 the third firing makes 3 > 2.
    // The callback may have removed the timer itself, hence the test after it.
    void fire(Timer& t, float dt) {
        ++t.fired;
        t.callback(dt);
        if (!t.removed && t.repeat != kRepeatForever && t.fired > t.repeat) markRemoved(t.removed);
    }
    // With interval 0.5 and nothing elapsed, a step of 1.2 fires twice, passing 0.5 each time, and
    // leaves 0.2 for the next frame. The end of a delay counts as a firing of its own and passes
    // the delay.
    void run(Timer& t, float dt) {
        t.elapsed += dt;
        if (t.delayPending) {
            if (t.elapsed < t.delay - kTimeTolerance) return;
            t.delayPending = false;
            t.elapsed -= t.delay;
            fire(t, t.delay);
        }
        // One firing per whole interval passed; an interval of 0 fires once a frame.
        while (!t.removed && !t.paused) {
            // Read again on each pass, because the callback may have rescheduled its key with
            // another interval.
            const float interval = t.interval;
            if (interval <= 0) {
                const float passed = t.elapsed;
                t.elapsed = 0;
                fire(t, passed);
                // Without this return an interval of 0 would loop forever.
                return;
            }
            if (t.elapsed < interval - kTimeTolerance) return;
            t.elapsed -= interval;
            fire(t, interval);
        }
    }
};

Scheduler::Scheduler() : impl(new Impl) {}

Scheduler::~Scheduler() {
    delete impl;
}

void Scheduler::schedule(Callback callback, const void* target, float interval, int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback) {
        log("scheduler: schedule '" + key + "' with a null callback; nothing scheduled");
        return;
    }
    // For a live key only the interval is taken over. The new callback, repeat, delay and paused
    // values are dropped, and the elapsed time and firing count go on.
    if (Timer* existing = impl->findTimer(key, target)) {
        existing->interval = interval;
        return;
    }
    impl->timers.push_back(
        std::make_unique<Timer>(Timer{std::move(callback), target, key, interval < 0 ? 0 : interval,
                                      repeat < 0 ? kRepeatForever : repeat, delay, paused}));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    Timer* t = impl->findTimer(key, target);
    if (!t) {
        log("scheduler: unschedule '" + key + "' which is not scheduled; nothing changes");
        return;
    }
    impl->markRemoved(t->removed);
    impl->compact();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : impl->timers)
        if (t->target == target) impl->markRemoved(t->removed);
    for (auto& u : impl->updates)
        if (u->target == target) impl->markRemoved(u->removed);
    impl->compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return impl->findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, bool paused) {
    if (!callback) {
        log("scheduler: scheduleUpdate with a null callback; nothing scheduled");
        return;
    }
    // A target has at most one live update; a second request is dropped along with its callback
    // and paused value.
    if (impl->findUpdate(target)) return;
    impl->updates.push_back(std::make_unique<Update>(Update{std::move(callback), target, paused}));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (Update* u = impl->findUpdate(target)) impl->markRemoved(u->removed);
    impl->compact();
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& t : impl->timers)
        if (t->target == target) t->paused = true;
    for (auto& u : impl->updates)
        if (u->target == target) u->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& t : impl->timers)
        if (t->target == target) t->paused = false;
    for (auto& u : impl->updates)
        if (u->target == target) u->paused = false;
}

// The first live record answers for the target, timers before updates; a target with none counts
// as not paused.
bool Scheduler::isTargetPaused(const void* target) const {
    for (const auto& t : impl->timers)
        if (!t->removed && t->target == target) return t->paused;
    for (const auto& u : impl->updates)
        if (!u->removed && u->target == target) return u->paused;
    return false;
}

void Scheduler::update(float dt) {
    ++impl->running;
    // Records added by a callback wait for the next frame; the counts keep them out.
    const std::size_t updateCount = impl->updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        // A callback that schedules something may make the vector reallocate, but the record
        // itself stays where it is, so this pointer holds for the whole call.
        Update* u = impl->updates[i].get();
        if (!u->removed && !u->paused) u->callback(dt);
    }
    const std::size_t timerCount = impl->timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer* t = impl->timers[i].get();
        if (!t->removed && !t->paused) impl->run(*t, dt);
    }
    --impl->running;
    impl->compact();
}

// Called from a callback, this only marks the records; the rest of the frame skips them and the
// compact at the end of update destroys them.
void Scheduler::unscheduleAll() {
    for (auto& t : impl->timers) impl->markRemoved(t->removed);
    for (auto& u : impl->updates) impl->markRemoved(u->removed);
    impl->compact();
}

}  // namespace engine
