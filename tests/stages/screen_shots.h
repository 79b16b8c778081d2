// Offscreen frames for the screens tests, mixed into a stage fixture. Software drawing is slow,
// so only the frames looked at are drawn; each must be a picture rather than a blank, and is kept
// when SUDSBURY_SCREENSHOTS names a folder.
//
//   class StreetScreensTest : public ScreenShots<StageFixture> {};
//   openRenderer();   // in SetUp
//   shoot("boxcollect-1-start");
//   EXPECT_GT(pixelsShownBy(van), 1000);   // the van shows on top
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/control/SceneControl.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Node.h"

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

    // How many pixels inside the node's box on the screen change when it is hidden: how much of
    // it shows through whatever is drawn over it.
    int pixelsShownBy(engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 low = node->getParent()->convertToWorldSpace({box.minX(), box.minY()});
        const engine::Vec2 high = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
        return pixelsShownBy(std::array{node}, low, high);
    }
    // The same for several nodes hidden together, inside the screen box from low to high.
    template <class Nodes>
    int pixelsShownBy(const Nodes& nodes, engine::Vec2 low, engine::Vec2 high) {
        const std::vector<std::uint8_t> with = drawFrame();
        for (engine::Node* node : nodes) node->setVisible(false);
        const std::vector<std::uint8_t> without = drawFrame();
        for (engine::Node* node : nodes) node->setVisible(true);
        return pixelsChanged(with, without, low, high);
    }

    // How many pixels inside the screen box from low to high differ between two frames.
    int pixelsChanged(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                      engine::Vec2 low, engine::Vec2 high) const {
        int changed = 0;
        const int w = renderer->outputWidth(), h = renderer->outputHeight();
        for (int y = int(low.y); y < int(high.y); ++y) {
            for (int x = int(low.x); x < int(high.x); ++x) {
                const int row = h - 1 - y;
                if (x < 0 || x >= w || row < 0 || row >= h) continue;
                const std::size_t i = (std::size_t(row) * std::size_t(w) + std::size_t(x)) * 4;
                changed += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
            }
        }
        return changed;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};
