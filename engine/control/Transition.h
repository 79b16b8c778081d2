// How one scene replaces another: at once, or drawn over a duration.
#pragma once

namespace engine {

enum class TransitionKind {
    None,
    VerticalProgress,  // the new scene revealed by a vertical wipe
    FadeUp,            // the old scene's rows fade out from the bottom up
    CrossFade,         // the old scene fades into the new one
};

struct Transition {
    TransitionKind kind = TransitionKind::None;
    float duration = 0;

    static constexpr Transition none() { return {}; }
    static constexpr Transition verticalProgress(float d) {
        return {TransitionKind::VerticalProgress, d};
    }
    static constexpr Transition fadeUp(float d) { return {TransitionKind::FadeUp, d}; }
    static constexpr Transition crossFade(float d) { return {TransitionKind::CrossFade, d}; }
};

}  // namespace engine
