// Offscreen frames of a running stage for the screens tests: draws only the frames looked at
// (software drawing is slow), checks a frame is a picture and not a blank, keeps it in the
// folder SUDSBURY_SCREENSHOTS names, and counts the pixels a node puts on the screen.
//
//   class RackScreensTest : public OffscreenShots<PackingDriver<StageFixture>> {
//       void SetUp() override { StageFixture::SetUp(); openOffscreen(); ... }
//   };
//   shoot("rack-white-1-start");
//   EXPECT_GT(pixelsShownBy(rack->hintArrow), 200);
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
#include "engine/scene/Node.h"

template <class Fixture>
class OffscreenShots : public Fixture {
  protected:
    void openOffscreen() {
        renderer = engine::SdlRenderer::offscreen(960, 640, {960, 640});
        ASSERT_NE(renderer, nullptr);
    }

    // Steps one frame with the renderer attached and gives its pixels (RGBA, top row first).
    std::vector<std::uint8_t> drawFrame() {
        auto& control = engine::SceneControl::instance();
        control.setRenderer(renderer.get());
        this->frames(1);
        control.setRenderer(nullptr);
        return renderer->readPixels();
    }

    // Draws one frame, checks it shows a picture, and saves it as <name>.png on request.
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

    // How many pixels of the world box (design units) change when the nodes are hidden.
    int pixelsChangedByHiding(const std::vector<engine::Node*>& nodes, engine::Rect box) {
        const std::vector<std::uint8_t> with = drawFrame();
        for (engine::Node* node : nodes) node->setVisible(false);
        const std::vector<std::uint8_t> without = drawFrame();
        for (engine::Node* node : nodes) node->setVisible(true);
        int changed = 0;
        const int w = renderer->outputWidth(), h = renderer->outputHeight();
        for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
            for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
                const int row = h - 1 - y;
                if (x < 0 || x >= w || row < 0 || row >= h) continue;
                const std::size_t i = (std::size_t(row) * std::size_t(w) + std::size_t(x)) * 4;
                changed += with[i] != without[i] || with[i + 1] != without[i + 1] ||
                           with[i + 2] != without[i + 2];
            }
        }
        return changed;
    }

    // The pixels the node shows inside its own box, wherever it hangs in the tree.
    int pixelsShownBy(engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        const engine::Vec2 low = node->getParent()->convertToWorldSpace({box.minX(), box.minY()});
        const engine::Vec2 high = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
        return pixelsChangedByHiding({node}, {low, {high.x - low.x, high.y - low.y}});
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};
