// The clothes-line stages drawn offscreen at the moments a child sees: the full basket, a garment
// on its way, half the line hung, the scroll, the full line, the sun, taking in and done. Each
// frame must show a picture, and the garments must show where the play has put them. Set
// SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/clothesline_driver.h"
#include "tests/stages/screen_shots.h"

namespace {

class ClothesLineScreensTest : public ScreenShots<ClothesLineStageTest> {
  protected:
    void SetUp() override {
        ClothesLineStageTest::SetUp();
        openRenderer();
        advance(0.1f);
    }
    void shoot(const std::string& name) {
        const std::string set = GetParam() == Line::White ? "white" : "coloured";
        ScreenShots::shoot("line-" + set + "-" + name);
    }
};

TEST_P(ClothesLineScreensTest, EveryMomentOfTheLineShowsWhatThePlayNeeds) {
    constexpr int top = Garment::count - 1;
    shoot("1-start");
    EXPECT_GT(pixelsShownBy(line->garments[top]), 200) << "the top garment lies in the basket";

    down(onScreen(line->garments[top]));
    move({300, 330});
    shoot("2-carrying");
    up({300, 330});

    carryRange(line, top, Garment::count / 2);
    shoot("3-half-hung");
    EXPECT_GT(pixelsShownBy(line->garments[top]), 500) << "garment 12 hangs at the left end";
    advance(2.5f);
    shoot("4-scrolling");
    advance(2.5f);
    carryRange(line, Garment::count / 2 - 1, 0);
    shoot("5-line-full");
    EXPECT_GT(pixelsShownBy(line->garments[0]), 500) << "garment 1 hangs at the right end";

    advance(scrollSeconds + 5);  // the background home, the sun high
    shoot("6-sun-up");
    EXPECT_GT(pixelsShownBy(line->sun), 100) << "the sun shows above the hills";
    EXPECT_GT(pixelsShownBy(line->sunshine), 10000) << "the sunshine lies over the line";

    advance(8);
    ASSERT_EQ(line->phase, 2);
    shoot("7-taking-in");
    EXPECT_GT(pixelsShownBy(line->hintArrow), 200) << "the arrow shows over the first garment";

    carry(line, top);
    shoot("8-first-in");
    EXPECT_GT(pixelsShownBy(line->garments[top]), 200) << "back in the basket";
    carryAll(line);
    shoot("9-done");
    EXPECT_GT(pixelsShownBy(line->nextButton), 500);
}

INSTANTIATE_TEST_SUITE_P(BothLines, ClothesLineScreensTest, bothLines, lineName);

}  // namespace
