// The actions: timing is carried in FiniteTimeAction::step, so that no step loses or gains time.
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Accumulated frame steps fall short of a duration by float rounding; an action this close
// to its end is done, and the shortfall is carried on as (negative) leftover time.
constexpr float kTimeTolerance = 1e-5f;

// Hands the new action's only reference to the autorelease pool, so a caller that never uses it
// need not release it. Whoever keeps the action must retain it, as Sequence, RepeatForever and the
// action manager do.
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void Action::startWithTarget(Node* t) {
    target = t;
}

// The null target doubles as the stop signal: apply methods leave the node alone, and the loops in
// Sequence and RepeatForever check it after each inner step.
void Action::stop() {
    target = nullptr;
}

// Resets all progress, so one object can run again and again under RepeatForever. Subclasses call
// this first, then read their start values from the node.
void FiniteTimeAction::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    elapsed = 0;
    done = false;
    firstStep = true;
}

float FiniteTimeAction::step(float dt) {
    // A finished action uses no time and passes the whole step on.
    if (done) return dt;
    firstStep = false;
    elapsed += dt;
    if (elapsed >= duration - kTimeTolerance) {
        done = true;
        apply(1);
        // With duration 0.5, elapsed 0.48 and dt 0.05, this returns 0.03 for the next action. A
        // zero duration returns all of dt.
        return elapsed - duration;
    }
    // A slightly negative leftover from the action before can put elapsed below 0; the clamp keeps
    // progress in range.
    apply(std::clamp(elapsed / duration, 0.0f, 1.0f));
    return 0;
}

MoveTo* MoveTo::create(float duration, Vec2 to) {
    return autoreleased(new MoveTo(duration, to));
}

void MoveTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    start = t->getPosition();
}

void MoveTo::apply(float t) {
    if (target) target->setPosition(lerp(start.x, end.x, t), lerp(start.y, end.y, t));
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return autoreleased(new ScaleTo(duration, sx, sy));
}

void ScaleTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    startX = t->getScaleX();
    startY = t->getScaleY();
}

void ScaleTo::apply(float t) {
    if (target) target->setScale(lerp(startX, endX, t), lerp(startY, endY, t));
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return autoreleased(new RotateBy(duration, deltaDegrees));
}

void RotateBy::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    start = t->getRotation();
}

void RotateBy::apply(float t) {
    if (target) target->setRotation(start + delta * t);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    // The short way round; the end is the asked angle itself, not one 360 degrees away.
    start = t->getRotation();
    // From 350 to 10 the difference is -340, which becomes +20; from 10 to 350 it is 340, which
    // becomes -20.
    delta = std::fmod(end - start, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
}

void RotateTo::apply(float t) {
    // Turning from 350 by +20 would end at 370, so the last step sets the asked 10 instead.
    if (target) target->setRotation(t >= 1 ? end : start + delta * t);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    start = t->getOpacity();
}

void FadeTo::apply(float t) {
    // Rounds to nearest: halfway from 255 to 0 is 127.5, set as 128.
    if (target) target->setOpacity(std::uint8_t(std::lround(lerp(start, end, t))));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration, 255));
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration, 0));
}

Delay* Delay::create(float duration) {
    return autoreleased(new Delay(duration));
}

CallbackStep* CallbackStep::create(std::function<void()> fn) {
    if (!fn) log("action: CallbackStep with a null function; the step does nothing");
    return autoreleased(new CallbackStep(std::move(fn)));
}

void CallbackStep::apply(float t) {
    // FiniteTimeAction::step applies 1 once per run, so each run calls fn once.
    if (t >= 1 && fn) fn();
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> steps) {
    return create(std::vector<FiniteTimeAction*>(steps));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& list) {
    auto* sequence = new Sequence;
    for (FiniteTimeAction* s : list) {
        if (!s) {
            log("action: Sequence with a null step; the step is skipped");
            continue;
        }
        s->retain();
        sequence->steps.push_back(s);
        // The sum doesn't decide when the sequence ends; RepeatForever reads it to spot a cycle
        // that takes no time.
        sequence->duration += s->getDuration();
    }
    return autoreleased(sequence);
}

void Sequence::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    current = 0;
    // Later steps start only when reached, so each reads the values its predecessor left on the
    // node.
    if (!steps.empty()) steps[0]->startWithTarget(t);
}

float Sequence::step(float dt) {
    if (done) return dt;
    float left = dt;
    while (current < steps.size()) {
        left = steps[current]->step(left);
        // Must come before the next step is started, which would otherwise read its start values
        // through a null target.
        if (!target) return 0;  // stopped from inside the step
        if (!steps[current]->isDone()) return 0;
        if (++current < steps.size()) steps[current]->startWithTarget(target);
    }
    done = true;
    return left;
}

void Sequence::stop() {
    // Once the sequence is finished, current equals the step count and no step is left to stop.
    if (current < steps.size()) steps[current]->stop();
    FiniteTimeAction::stop();
}

Sequence::~Sequence() {
    for (FiniteTimeAction* s : steps) s->release();
}

RepeatForever* RepeatForever::create(FiniteTimeAction* inner) {
    auto* repeat = new RepeatForever;
    if (inner) {
        inner->retain();
        repeat->inner = inner;
    } else {
        log("action: RepeatForever with null; it repeats nothing");
    }
    return autoreleased(repeat);
}

void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    if (inner) inner->startWithTarget(t);
}

// Leftover time flows into the next cycle: an inner action of 0.5 given 0.6 from its start ends,
// restarts and advances by 0.1. Without an inner action this idles until removed, as it is never
// done.
float RepeatForever::step(float dt) {
    if (!inner) return 0;
    float left = dt;
    for (;;) {
        left = inner->step(left);
        if (!target) return 0;  // stopped from inside the step
        if (!inner->isDone()) return 0;
        // Restarted even when the loop is about to return, because a finished inner action would
        // ignore the next frame's step.
        inner->startWithTarget(target);
        // A cycle that takes no time runs once a frame instead of without end.
        if (inner->getDuration() <= kTimeTolerance) return 0;
    }
}

void RepeatForever::stop() {
    if (inner) inner->stop();
    Action::stop();
}

RepeatForever::~RepeatForever() {
    if (inner) inner->release();
}

}  // namespace engine
