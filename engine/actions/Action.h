// Actions change a node over time; the action manager steps them every frame.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // Called when the action starts running on a node; "to" actions read their start values here.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds; returns the time left over once the action is done (0 while it is
    // still running), so that sequences and loops can hand it on without drift.
    virtual float step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop();
    Node* getTarget() const { return target; }
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }

protected:
    Action() = default;
    Node* target = nullptr;  // not owned: the manager drops actions of a node that goes away
    int tag = -1;
};

// An action with a duration; progress runs 0..1.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration; }
    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return done; }

protected:
    explicit FiniteTimeAction(float d) : duration(d < 0 ? 0 : d) {}
    // Applies progress t in [0, 1]; called with exactly 1 when the action ends.
    virtual void apply(float t) = 0;

    float duration;
    float elapsed = 0;
    bool done = false;
    bool firstStep = true;
};

class MoveTo : public FiniteTimeAction {
public:
    static MoveTo* create(float duration, Vec2 to);
    void startWithTarget(Node* t) override;

protected:
    void apply(float t) override;

private:
    MoveTo(float d, Vec2 to) : FiniteTimeAction(d), end(to) {}
    Vec2 start, end;
};

class ScaleTo : public FiniteTimeAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* t) override;

protected:
    void apply(float t) override;

private:
    ScaleTo(float d, float sx, float sy) : FiniteTimeAction(d), endX(sx), endY(sy) {}
    float startX = 1, startY = 1, endX, endY;
};

class RotateBy : public FiniteTimeAction {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* t) override;

protected:
    void apply(float t) override;

private:
    RotateBy(float d, float delta) : FiniteTimeAction(d), delta(delta) {}
    float start = 0, delta;
};

// Turns to an absolute angle the short way round (at most 180 degrees).
class RotateTo : public FiniteTimeAction {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* t) override;

protected:
    void apply(float t) override;

private:
    RotateTo(float d, float to) : FiniteTimeAction(d), end(to) {}
    float start = 0, end, delta = 0;
};

class FadeTo : public FiniteTimeAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* t) override;

protected:
    FadeTo(float d, std::uint8_t to) : FiniteTimeAction(d), end(to) {}
    void apply(float t) override;

private:
    std::uint8_t start = 255, end;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    using FadeTo::FadeTo;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    using FadeTo::FadeTo;
};

class Delay : public FiniteTimeAction {
public:
    static Delay* create(float duration);

protected:
    void apply(float) override {}

private:
    using FiniteTimeAction::FiniteTimeAction;
};

// Runs a closure once, in the frame its sequence reaches it.
class CallbackStep : public FiniteTimeAction {
public:
    static CallbackStep* create(std::function<void()> fn);

protected:
    void apply(float t) override;

private:
    explicit CallbackStep(std::function<void()> fn) : FiniteTimeAction(0), fn(std::move(fn)) {}
    std::function<void()> fn;
};

class Sequence : public FiniteTimeAction {
public:
    // Null entries are skipped (and logged). Holds a reference to each step.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> steps);
    static Sequence* create(const std::vector<FiniteTimeAction*>& steps);
    void startWithTarget(Node* t) override;
    float step(float dt) override;
    void stop() override;
    ~Sequence() override;

protected:
    void apply(float) override {}

private:
    Sequence() : FiniteTimeAction(0) {}
    std::vector<FiniteTimeAction*> steps;
    std::size_t current = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* inner);
    void startWithTarget(Node* t) override;
    float step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    ~RepeatForever() override;

private:
    RepeatForever() = default;
    FiniteTimeAction* inner = nullptr;
};

}  // namespace engine
