// Layout tables: one row per node a stage places, typed from how the stage should look, checked
// against the built scene tree. Leave out what a row does not fix; the defaults are those of a
// freshly made node (scale 1, no rotation, no flip, opaque, visible).
//
//   expectLayout({
//       {.name = "sky", .node = stage->sky, .picture = "dry/sky.png", .position = {480, 648}},
//       {.name = "sun", .node = stage->sun, .picture = "sun.png", .position = {913.5209f, 514},
//        .scale = 2},
//   });
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace layout {

inline constexpr float unset = std::numeric_limits<float>::quiet_NaN();

struct Row {
    const char* name = "";
    const engine::Node* node = nullptr;
    // A sprite's picture, or a menu item's normal picture; null leaves it unchecked.
    const char* picture = nullptr;
    engine::Vec2 position{unset, unset};  // unset leaves it unchecked
    int z = 0;
    float scale = 1;  // the x scale, and the y scale unless scaleY is set
    float scaleY = unset;
    float rotation = 0;
    bool flipX = false;
    int opacity = 255;
    bool visible = true;
    const engine::Node* parent = nullptr;  // null leaves it unchecked
    // Menu items: the selected picture; null leaves it unchecked.
    const char* selectedPicture = nullptr;
};

// Positions and scales agree to this much; the stages' literals have up to seven digits.
inline constexpr float tolerance = 1e-3f;

// The picture a node shows: a sprite's own, a menu item's normal one, else "".
std::string pictureOf(const engine::Node* node);
std::string selectedPictureOf(const engine::Node* node);

// Checks every row, each failure naming its row and field.
void expectRow(const Row& row);
void expectLayout(std::initializer_list<Row> rows);
void expectLayout(const std::vector<Row>& rows);

// The nodes under root (root included, depth first in drawing order) that show picture, for
// nodes a stage keeps no pointer to.
std::vector<const engine::Node*> findByPicture(const engine::Node* root,
                                               const std::string& picture);
// The one node under root that shows picture; fails the test and returns null when there are
// none or several.
const engine::Node* onlyByPicture(const engine::Node* root, const std::string& picture);

}  // namespace layout
