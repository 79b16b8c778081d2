// Checks layout tables against the scene tree.
#include "tests/support/LayoutTable.h"

#include "engine/scene/Menu.h"

namespace layout {

namespace {

// The bound is inclusive, and a NaN on either side compares false, so it counts as a mismatch and
// never as a pass. With the 1e-3 tolerance, 913.5209 matches 913.5214 but not 913.523.
bool near(float a, float b) {
    return std::abs(a - b) <= tolerance;
}

// The node is tested before its children, and one vector is appended to all the way down, which
// gives the depth-first order. The node must not be null; findByPicture guards the root. An empty
// picture matches the nodes for which pictureOf gives "".
void collect(const engine::Node* node, const std::string& picture,
             std::vector<const engine::Node*>& found) {
    if (pictureOf(node) == picture) found.push_back(node);
    for (const engine::Node* child : node->getChildren()) collect(child, picture, found);
}

}  // namespace

std::string pictureOf(const engine::Node* node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        return sprite->getPicturePath();
    }
    if (const auto* item = dynamic_cast<const engine::ImageMenuItem*>(node)) {
        return item->getNormalImage() ? item->getNormalImage()->getPicturePath() : "";
    }
    return "";
}

std::string selectedPictureOf(const engine::Node* node) {
    const auto* item = dynamic_cast<const engine::ImageMenuItem*>(node);
    return item && item->getSelectedImage() ? item->getSelectedImage()->getPicturePath() : "";
}

// The ASSERT returns from this function only, so a row with a null node is reported and
// expectLayout still goes on to the rows after it.
void expectRow(const Row& r) {
    SCOPED_TRACE(r.name);
    ASSERT_NE(r.node, nullptr) << "not built";
    if (r.picture) {
        EXPECT_EQ(pictureOf(r.node), r.picture);
    }
    if (r.selectedPicture) {
        EXPECT_EQ(selectedPictureOf(r.node), r.selectedPicture);
    }
    // The unset value is NaN, which never equals itself, hence isnan. Only x decides whether the
    // position is checked, so a row has to give both coordinates.
    if (!std::isnan(r.position.x)) {
        const engine::Vec2 p = r.node->getPosition();
        EXPECT_TRUE(near(p.x, r.position.x) && near(p.y, r.position.y))
            << "position (" << p.x << ", " << p.y << "), expected (" << r.position.x << ", "
            << r.position.y << ")";
    }
    EXPECT_EQ(r.node->getLocalZOrder(), r.z) << "z order";
    // A row with scale 2 alone expects 2 on both axes; with scaleY 1 added it expects 2 across and
    // 1 up.
    const float scaleY = std::isnan(r.scaleY) ? r.scale : r.scaleY;
    EXPECT_TRUE(near(r.node->getScaleX(), r.scale)) << "x scale " << r.node->getScaleX();
    EXPECT_TRUE(near(r.node->getScaleY(), scaleY)) << "y scale " << r.node->getScaleY();
    EXPECT_TRUE(near(r.node->getRotation(), r.rotation)) << "rotation " << r.node->getRotation();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(r.node)) {
        EXPECT_EQ(sprite->isFlippedX(), r.flipX) << "flip x";
    } else {
        // Asking for a flip on some other kind of node fails here instead of being passed over.
        EXPECT_FALSE(r.flipX) << "only a sprite can be flipped";
    }
    EXPECT_EQ(int(r.node->getOpacity()), r.opacity) << "opacity";
    EXPECT_EQ(r.node->isVisible(), r.visible) << "visible";
    if (r.parent) {
        EXPECT_EQ(r.node->getParent(), r.parent) << "parent";
    }
}

void expectLayout(std::initializer_list<Row> rows) {
    for (const Row& r : rows) expectRow(r);
}

void expectLayout(const std::vector<Row>& rows) {
    for (const Row& r : rows) expectRow(r);
}

std::vector<const engine::Node*> findByPicture(const engine::Node* root,
                                               const std::string& picture) {
    std::vector<const engine::Node*> found;
    if (root) collect(root, picture, found);
    return found;
}

// A failed count does not stop the caller; the null it gets back then fails in expectRow as "not
// built".
const engine::Node* onlyByPicture(const engine::Node* root, const std::string& picture) {
    const auto found = findByPicture(root, picture);
    EXPECT_EQ(found.size(), 1u) << "nodes showing '" << picture << "'";
    return found.size() == 1 ? found.front() : nullptr;
}

}  // namespace layout
