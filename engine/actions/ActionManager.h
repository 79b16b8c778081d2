// Steps the running actions of every node, in the order they were started.
#pragma once
#include <cstddef>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Safe against actions added, stopped or whose target is released inside a step.
    void update(float dt);
    void removeAll();

private:
    struct Impl;
    Impl* impl;
};

}  // namespace engine
