// Every stage drawn offscreen twice, with the software renderer's rectangle copies, direct fills
// and fades drawn in the frame, and through its triangle filler and a render target as before: a
// child must not tell the two apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/Road.h"
#include "shell/SelectionScene.h"
#include "shell/StageLayer.h"
#include "tests/stages/screen_shots.h"
#include "tests/support/StageFixture.h"

namespace {

constexpr int kTolerance = 24;  // per channel, of 255
// Where two pictures overlap at edges that moved a pixel apart, the mix of the two may be new;
// such pixels stay scattered along outlines, well under 1 % of the screen, while a seam through
// a background or a missing picture changes far more.
constexpr int kStrayPixels = 960 * 640 / 150;

class StagePicturesTest : public ScreenShots<StageFixture> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        openRenderer();
    }

    // The frame as it stands, drawn without stepping time.
    std::vector<std::uint8_t> drawWith(bool rectangleCopies) {
        auto& control = engine::SceneControl::instance();
        renderer->setRectangleCopies(rectangleCopies);
        renderer->beginFrame();
        if (control.isInTransition()) {
            renderer->drawTransition(control.currentTransition().kind, control.transitionProgress(),
                                     control.getRunningScene(), control.getIncomingScene());
        } else {
            renderer->drawScene(*control.getRunningScene());
        }
        renderer->endFrame();
        renderer->setRectangleCopies(true);
        return renderer->readPixels();
    }

    // Pixels of a whose colour lies outside what b shows within one pixel of the same place:
    // outside, by more than the tolerance, the range of a channel there. A one-pixel shift of an
    // edge stays inside; a seam or a gap in a picture does not.
    int unmatched(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) const {
        const int w = renderer->outputWidth(), h = renderer->outputHeight();
        const std::vector<std::uint8_t> low = spread(b, w, h, false), high = spread(b, w, h, true);
        int count = 0;
        for (std::size_t i = 0; i < a.size(); i += 4) {
            bool inside = true;
            for (std::size_t c = i; c < i + 3; ++c)
                inside = inside && a[c] + kTolerance >= low[c] && a[c] <= high[c] + kTolerance;
            count += !inside;
        }
        return count;
    }

    // Each channel's lowest (or highest) value within one pixel, across then down.
    static std::vector<std::uint8_t> spread(const std::vector<std::uint8_t>& p, int w, int h,
                                            bool highest) {
        auto pick = [highest](std::uint8_t x, std::uint8_t y) {
            return highest ? std::max(x, y) : std::min(x, y);
        };
        std::vector<std::uint8_t> across(p), out(p.size());
        const std::size_t row = std::size_t(w) * 4;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (std::size_t c = 0; c < 4; ++c) {
                    const std::size_t i = y * row + std::size_t(x) * 4 + c;
                    if (x > 0) across[i] = pick(across[i], p[i - 4]);
                    if (x + 1 < w) across[i] = pick(across[i], p[i + 4]);
                }
        for (std::size_t i = 0; i < p.size(); ++i) {
            out[i] = across[i];
            if (i >= row) out[i] = pick(out[i], across[i - row]);
            if (i + row < p.size()) out[i] = pick(out[i], across[i + row]);
        }
        return out;
    }

    void expectAlike(const std::string& name) {
        const std::vector<std::uint8_t> before = drawWith(false);
        const std::vector<std::uint8_t> after = drawWith(true);
        ASSERT_EQ(before.size(), after.size());
        EXPECT_LE(unmatched(after, before), kStrayPixels) << name << ": drawn now, not before";
        EXPECT_LE(unmatched(before, after), kStrayPixels) << name << ": drawn before, not now";
        if (const char* dir = std::getenv("SUDSBURY_SCREENSHOTS")) {
            EXPECT_TRUE(renderer->saveScreenshot(std::string(dir) + "/pictures-" + name + ".png"));
        }
    }
};

TEST_F(StagePicturesTest, EveryStageLooksTheSameDrawnAsRectanglesOrTriangles) {
    SelectionScene::GirlSelected = 2;
    for (int i = 0; i <= int(Stage::BoxDeliveryScene); ++i) {
        const auto stage = Stage(i);
        SCOPED_TRACE(road::stageName(stage));
        run(road::createScene(stage));
        advance(1);
        expectAlike(road::stageName(stage));
    }
}

TEST_F(StagePicturesTest, FireworksAndEachKindOfTransitionLookTheSame) {
    run(road::createScene(Stage::DrierScene));
    advance(1);
    static_cast<StageLayer*>(runningLayer())->showParitcles();
    advance(0.6f);
    expectAlike("fireworks");
    road::handOver(Stage::DrierScene);
    advance(0.25f);
    ASSERT_TRUE(engine::SceneControl::instance().isInTransition());
    expectAlike("transition");

    // A fade-up from the character choice, a cross-fade from the loading scene.
    SelectionScene::GirlSelected = 2;
    run(road::createScene(Stage::SelectionScene));
    advance(1);
    road::handOver(Stage::SelectionScene);
    for (float at : {0.1f, 0.2f}) {
        advance(0.1f);
        ASSERT_TRUE(engine::SceneControl::instance().isInTransition());
        expectAlike("fade-up-" + std::to_string(int(at * 10)));
    }
    run(road::createScene(Stage::LoadingScene));
    advance(1);
    road::openChapter(2);
    advance(0.25f);
    ASSERT_TRUE(engine::SceneControl::instance().isInTransition());
    expectAlike("cross-fade");
}

}  // namespace
