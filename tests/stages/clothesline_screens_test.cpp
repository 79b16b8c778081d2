// The clothes-line stages drawn offscreen at the moments a child sees: the full basket, a garment
// on its way, half the line hung, the scroll, the full line, the sun, taking in and done. Each
// frame must show a picture, and the garments must show where the play has put them. Set
// SUDSBURY_SCREENSHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "tests/stages/clothesline_driver.h"
#include "tests/support/StageFixture.h"

namespace {

class ClothesLineScreensTest : public ClothesLineStageTest {
  protected:
    void SetUp() override {
        ClothesLineStageTest::SetUp();
        renderer = engine::SdlRenderer::offscreen(960, 640, {960, 640});
        ASSERT_NE(renderer, nullptr);
        advance(0.1f);
    }

    // Software drawing is slow, so only the frames looked at are drawn.
    std::vector<std::uint8_t> drawFrame() {
        auto& control = engine::SceneControl::instance();
        control.setRenderer(renderer.get());
        frames(1);
        control.setRenderer(nullptr);
        return renderer->readPixels();
    }

    // Draws one frame, checks it is a picture rather than a blank, and keeps it on request.
    void shoot(const std::string& name) {
        const std::vector<std::uint8_t> pixels = drawFrame();
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97) {
            colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 |
                           pixels[i + 2]);
        }
        EXPECT_GT(colours.size(), 50u) << name << " looks blank";
        if (const char* dir = std::getenv("SUDSBURY_SCREENSHOTS")) {
            const std::string set = GetParam() == Line::White ? "white" : "coloured";
            EXPECT_TRUE(
                renderer->saveScreenshot(std::string(dir) + "/line-" + set + "-" + name + ".png"));
        }
    }

    // How many pixels around the node's place on the screen change when it is hidden.
    int pixelsShownBy(engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 low = node->getParent()->convertToWorldSpace({box.minX(), box.minY()});
        const engine::Vec2 high = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
        const std::vector<std::uint8_t> with = drawFrame();
        node->setVisible(false);
        const std::vector<std::uint8_t> without = drawFrame();
        node->setVisible(true);
        int changed = 0;
        const int w = renderer->outputWidth(), h = renderer->outputHeight();
        for (int y = int(low.y); y < int(high.y); ++y) {
            for (int x = int(low.x); x < int(high.x); ++x) {
                const int row = h - 1 - y;
                if (x < 0 || x >= w || row < 0 || row >= h) continue;
                const std::size_t i = (std::size_t(row) * std::size_t(w) + std::size_t(x)) * 4;
                changed += with[i] != without[i] || with[i + 1] != without[i + 1] ||
                           with[i + 2] != without[i + 2];
            }
        }
        return changed;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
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

    advance(ClothesLineStage::scrollSeconds + 5);  // the background home, the sun high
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
