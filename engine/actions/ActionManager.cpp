// The action manager: one flat list in start order. Entries removed while stepping are only
// marked and are dropped after the step, so callbacks may stop, start or release anything.
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Impl {
    struct Entry {
        Action* action;  // one reference, dropped when the entry goes
        Node* target;
        bool paused;
        bool started = false;
        bool removed = false;
    };
    std::vector<Entry> entries;
    int updating = 0;

    void remove(Entry& e) {
        if (e.removed) return;
        e.removed = true;
        e.action->stop();
    }

    void compact() {
        if (updating) return;
        std::size_t kept = 0;
        for (Entry& e : entries) {
            if (e.removed)
                gone.push_back(e.action);
            else
                entries[kept++] = e;
        }
        if (gone.empty()) return;
        entries.erase(entries.begin() + std::ptrdiff_t(kept), entries.end());
        // Released after the list is whole again: a release may delete an action whose
        // destructor ends up back here.
        std::vector<Action*> releasing;
        releasing.swap(gone);
        for (Action* a : releasing) a->release();
        releasing.clear();
        if (gone.empty()) gone.swap(releasing);  // keep the capacity for the next time
    }
    std::vector<Action*> gone;
};

ActionManager::ActionManager() : impl(new Impl) {}

ActionManager::~ActionManager() {
    removeAll();
    delete impl;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (const Impl::Entry& e : impl->entries)
        if (e.action == action && !e.removed) return;  // already running
    action->retain();
    impl->entries.push_back({action, target, paused});
}

void ActionManager::removeAction(Action* action) {
    for (Impl::Entry& e : impl->entries)
        if (e.action == action) impl->remove(e);
    impl->compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Impl::Entry& e : impl->entries)
        if (e.target == target) impl->remove(e);
    impl->compact();
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return std::size_t(
        std::count_if(impl->entries.begin(), impl->entries.end(),
                      [target](const Impl::Entry& e) { return e.target == target && !e.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (Impl::Entry& e : impl->entries)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (Impl::Entry& e : impl->entries)
        if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    ++impl->updating;
    // Actions started during this update wait for the next one.
    const std::size_t count = impl->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Impl::Entry& e = impl->entries[i];
        if (e.removed || e.paused) continue;
        Action* action = e.action;
        if (!e.started) {
            e.started = true;
            action->startWithTarget(e.target);
        }
        action->step(dt);
        // The vector may have grown inside the step; look the entry up again.
        Impl::Entry& after = impl->entries[i];
        if (!after.removed && action->isDone()) impl->remove(after);
    }
    --impl->updating;
    impl->compact();
}

void ActionManager::removeAll() {
    for (Impl::Entry& e : impl->entries) impl->remove(e);
    impl->compact();
}

}  // namespace engine
