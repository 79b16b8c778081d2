// Plays a clothes-line stage the way a child does: drags each garment from the basket onto its
// spot on the line, waits for the sun, and drags them back into the basket. Mixed into a stage
// fixture by the clothes-line tests and the road test.
//
//   class LineTest : public ClothesLineDriver<StageFixture> {};
//   auto* line = start<ClotheswhiteDryScene>();
//   playThrough(line);
//
//   class LinePlayTest : public ClothesLineStageTest {};   // once per stage: TEST_P, line
//   INSTANTIATE_TEST_SUITE_P(BothLines, LinePlayTest, bothLines, lineName);
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "laundry/ClothesDryScene.h"
#include "laundry/ClotheswhiteDryScene.h"
#include "tests/stages/laundry_layout.h"
#include "tests/support/StageFixture.h"

// Where the line's parts stand, typed as the stage should have them; the basket's pile slots
// are piles::line.
namespace linePlaces {

// In the background's space, by 0-based index.
inline constexpr piles::Points pegs{{
    {105.070496f, 511.99997f},
    {260.0705f, 511.99997f},
    {365.0705f, 511.99997f},
    {520.0705f, 511.99997f},
    {675.0705f, 511.99997f},
    {830.0705f, 511.99997f},
    {985.0705f, 511.99997f},
    {1140.0706f, 511.99997f},
    {1295.0706f, 511.99997f},
    {1450.0706f, 511.99997f},
    {1605.0706f, 511.99997f},
    {1760.0706f, 511.99997f},
}};
// Where garment i hangs, in the background's space: garment 12 at the left end.
inline constexpr piles::Points spots{{
    {1760.0706f, 425.99997f},
    {1605.0706f, 425.99997f},
    {1450.0706f, 425.99997f},
    {1295.0706f, 425.99997f},
    {1140.0706f, 425.99997f},
    {985.0705f, 425.99997f},
    {830.0705f, 425.99997f},
    {675.0705f, 425.99997f},
    {520.0705f, 425.99997f},
    {365.0705f, 425.99997f},
    {260.0705f, 425.99997f},
    {105.070496f, 425.99997f},
}};
inline constexpr engine::Vec2 backgroundHome{958.3098f, 319.99994f};
inline constexpr engine::Vec2 backgroundRightHalf{1.690125f, 319.99994f};

}  // namespace linePlaces

// For tests that run once for each clothes-line stage.
enum class Line { White, Coloured };

inline std::string lineName(const ::testing::TestParamInfo<Line>& info) {
    return info.param == Line::White ? "White" : "Coloured";
}
inline void PrintTo(Line line, std::ostream* os) {
    *os << (line == Line::White ? "white clothes line" : "coloured clothes line");
}

template <class Fixture>
class ClothesLineDriver : public Fixture {
  protected:
    // Seconds for a garment's glide onto the line or into the basket, and a frame to spare.
    static constexpr float glideSeconds = 0.6f;
    // The background's scroll to either half of the line.
    static constexpr float scrollSeconds = 5;
    // From the twelfth garment on the line to phase 2: the sun's 6 s wait, 3 s rise, 5 s stay
    // and 3 s fall.
    static constexpr float dryingSeconds = 17;

    ClothesLineStage* startLine(Line line) {
        if (line == Line::White) return this->template start<ClotheswhiteDryScene>();
        return this->template start<ClothesDryScene>();
    }

    // Where a node stands on the screen, whichever parent it has now.
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // Garment i from wherever it is to its guide (phase 1) or to the basket (phase 2).
    void carry(ClothesLineStage* s, int i) {
        const engine::Vec2 to = s->phase == 1 ? onScreen(s->guides[i]) : onScreen(s->basketBack);
        this->drag(onScreen(s->garments[i]), to);
        this->advance(glideSeconds);
    }
    // Garments first down to last (index 11 first), in the order the pile gives them.
    void carryRange(ClothesLineStage* s, int first, int last) {
        for (int i = first; i >= last; --i) carry(s, i);
    }
    // The first six, then the wait for the scroll that brings the other half of the line on.
    void carryAll(ClothesLineStage* s) {
        carryRange(s, Garment::count - 1, Garment::count / 2);
        this->advance(scrollSeconds);
        carryRange(s, Garment::count / 2 - 1, 0);
    }
    // From the full line to phase 2: the scroll back and the sun.
    void dry() { this->advance(dryingSeconds + 0.1f); }
    void playThrough(ClothesLineStage* s) {
        carryAll(s);
        dry();
        carryAll(s);
    }
};

// A test run once for each clothes-line stage, the stage started and one frame in.
class ClothesLineStageTest : public ClothesLineDriver<StageFixture>,
                             public ::testing::WithParamInterface<Line> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        line = startLine(GetParam());
        frames(1);
    }
    GarmentSet set() const {
        return GetParam() == Line::White ? GarmentSet::White : GarmentSet::Colour;
    }
    // The dress picture of garment n of the stage's set.
    std::string dress(int n) const {
        return (GetParam() == Line::White ? piles::whiteDress : piles::colourDress) +
               std::to_string(n) + ".png";
    }
    // Hangs the whole line and waits until phase 2 begins.
    void hangAllAndDry() {
        carryAll(line);
        dry();
        ASSERT_EQ(line->phase, 2);
    }

    ClothesLineStage* line = nullptr;
};

inline const auto bothLines = ::testing::Values(Line::White, Line::Coloured);
