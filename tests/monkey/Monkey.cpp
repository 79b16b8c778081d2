// The generator: weights of the event kinds, and where the points fall.
#include "tests/monkey/Monkey.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace {

// Every node that is drawn, with the world centre and half-size of its box.
struct Target {
    // A component of half may be negative when a parent mirrors its children; it is multiplied by
    // a factor between -1 and 1, so the sign makes no difference to the span covered.
    engine::Vec2 centre, half;
};

// An invisible node ends the descent, so its whole subtree is left out. A node with no parent or
// an empty box is no target itself, but its children are still visited.
void collect(const engine::Node* node, std::vector<Target>& out) {
    if (!node->isVisible()) return;
    const engine::Node* parent = node->getParent();
    const engine::Rect box = node->getBoundingBox();
    if (parent && box.size.width > 0 && box.size.height > 0) {
        // The box is in the parent's coordinates, so the parent converts it. Under an unmoved
        // parent, a box at (100, 200) of 40 by 20 gives centre (120, 210) and half (20, 10).
        const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
        const engine::Vec2 high = parent->convertToWorldSpace(
            {box.origin.x + box.size.width, box.origin.y + box.size.height});
        out.push_back({(low + high) * 0.5f, (high - low) * 0.5f});
    }
    for (const engine::Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

std::string MonkeyEvent::describe() const {
    // Indexed by the number of the kind, so the order must stay that of MonkeyEvent::Kind.
    static const char* const names[] = {"down", "move",     "up",    "cancel",
                                        "tap",  "key back", "frames"};
    std::string text = names[int(kind)];
    if (kind == Kind::Frames) return text + " " + std::to_string(frames);
    if (kind == Kind::BackKey) return text;
    return text + " " + std::to_string(at.x) + " " + std::to_string(at.y) + " finger " +
           std::to_string(finger);
}

// Two fingers down and one cancel since the last release give 3. The cancelled finger is counted
// through ghosts and not through its state.
int Monkey::fingersHeld() const {
    int n = ghosts;
    for (Finger f : state) n += f == Finger::Down;
    return n;
}

// A finger goes down only on the screen (the window is the whole design area); it may move and
// lift anywhere.
engine::Vec2 Monkey::onScreen(engine::Vec2 p) {
    return {std::clamp(p.x, 0.0f, 960.0f), std::clamp(p.y, 0.0f, 640.0f)};
}

int Monkey::fingerIn(Finger wanted, bool negate) {
    std::vector<int> found;
    for (int i = 0; i < fingers; ++i)
        if ((state[i] == wanted) != negate) found.push_back(i);
    // The empty case returns before pick(), whose range 0 to count - 1 would be invalid for a
    // count of 0.
    return found.empty() ? -1 : found[pick(int(found.size()))];
}

engine::Vec2 Monkey::onSomething(const engine::Node* scene) {
    std::vector<Target> targets;
    if (scene) collect(scene, targets);
    if (targets.empty()) return {uniform(0, 960), uniform(0, 640)};
    // Every target has the same chance whatever its size, so a small button is aimed at as often
    // as a full background.
    const Target& t = targets[pick(int(targets.size()))];
    return {t.centre.x + t.half.x * uniform(-1, 1), t.centre.y + t.half.y * uniform(-1, 1)};
}

engine::Vec2 Monkey::point(const engine::Node* scene) {
    // Of 100 rolls, 55 aim at a node, 35 fall anywhere on the screen, 5 may lie far outside and 5
    // hit one of the four corners.
    const int roll = pick(100);
    if (roll < 55) return onSomething(scene);
    if (roll < 90) return {uniform(0, 960), uniform(0, 640)};
    if (roll < 95) return {uniform(-20000, 20000), uniform(-20000, 20000)};
    // The very edges and corners of the screen.
    return {float(pick(2)) * 960, float(pick(2)) * 640};
}

MonkeyEvent Monkey::next(const engine::Node* scene) {
    using Kind = MonkeyEvent::Kind;
    MonkeyEvent e;
    const int roll = pick(100);
    const int held = fingerIn(Finger::Down);
    // Free means anything but down, so a cancelled finger can be used again.
    const int free = fingerIn(Finger::Down, true);
    // A roll whose finger is lacking falls through to a later branch. With no finger down, a roll
    // of 20 becomes a Down; with all five down, a roll of 40 becomes an Up and a roll of 70 the
    // back key.
    if (roll < 30 && held >= 0) {
        // A move near where the finger was, now and then a jump.
        e.kind = Kind::Move;
        e.finger = held;
        e.at = pick(5) == 0 ? point(scene)
                            : lastAt[held] + engine::Vec2(uniform(-40, 40), uniform(-40, 40));
    } else if (roll < 50 && free >= 0) {
        e.kind = Kind::Down;
        e.finger = free;
        e.at = onScreen(point(scene));
    } else if (roll < 62 && held >= 0) {
        e.kind = Kind::Up;
        e.finger = held;
        e.at = pick(4) == 0 ? point(scene) : lastAt[held];
    } else if (roll < 64 && held >= 0) {
        e.kind = Kind::Cancel;
        e.finger = held;
        e.at = lastAt[held];
    } else if (roll < 74 && free >= 0) {
        e.kind = Kind::Tap;
        e.finger = free;
        e.at = onScreen(point(scene));
    } else if (roll < 76) {
        e.kind = Kind::BackKey;
    } else {
        e.kind = Kind::Frames;
        // One time in 40 the pause is 30 to 329 frames long, otherwise 1 to 4.
        e.frames = pick(40) == 0 ? 30 + pick(300) : 1 + pick(4);
    }
    // The generator's own record is brought up to date here, so the next call and fingersHeld()
    // already count this event as having happened.
    switch (e.kind) {
        case Kind::Down:
        case Kind::Move:
            state[e.finger] = Finger::Down;
            lastAt[e.finger] = e.at;
            break;
        case Kind::Up:
        case Kind::Tap:
            // Releases let go of everything not placed, whichever finger took it.
            state[e.finger] = Finger::Up;
            ghosts = 0;
            break;
        case Kind::Cancel:
            state[e.finger] = Finger::Cancelled;
            // The finger leaves the Down state as the ghost is added, so a cancel does not change
            // fingersHeld().
            ++ghosts;
            break;
        case Kind::BackKey:
        case Kind::Frames:
            break;
    }
    return e;
}
