// Offscreen frames for the screens tests, mixed into a stage fixture. Software drawing is slow,
// so only the frames looked at are drawn; each must be a picture rather than a blank, and is kept
// when SUDSBURY_SCREENSHOTS names a folder.
//
//   class StreetScreensTest : public ScreenShots<StageFixture> {};
//   openRenderer();   // in SetUp
//   shoot("boxcollect-1-start");
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/render/SdlRenderer.h"

template <class Fixture>
class ScreenShots : public Fixture {
  protected:
    void openRenderer() {
        renderer = engine::SdlRenderer::offscreen(960, 640, {960, 640});
        ASSERT_NE(renderer, nullptr);
    }

    // Steps one frame with the renderer attached; the pixels it drew.
    std::vector<std::uint8_t> drawFrame() {
        auto& control = engine::SceneControl::instance();
        control.setRenderer(renderer.get());
        this->frames(1);
        control.setRenderer(nullptr);
        return renderer->readPixels();
    }

    void shoot(const std::string& name) {
        const std::vector<std::uint8_t> pixels = drawFrame();
        std::set<std::uint32_t> colours;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97) {
            colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 |
                           pixels[i + 2]);
        }
        EXPECT_GT(colours.size(), 50u) << name << " looks blank";
        if (const char* dir = std::getenv("SUDSBURY_SCREENSHOTS")) {
            EXPECT_TRUE(renderer->saveScreenshot(std::string(dir) + "/" + name + ".png"));
        }
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};
