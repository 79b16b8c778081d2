// Node geometry, drawing order and the tree: bounding boxes, spaces, z order, re-parenting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Adds nothing to the engine fixture; it only gives the tests for geometry, drawing order and the
// tree a suite of their own.
class NodeTest : public EngineFixture {};

// Compares the four numbers separately, so a failure names the one that is off. The tolerance
// takes up the float rounding of scaled and rotated boxes.
void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// One row of the bounding box table: the anchor, scale and clockwise rotation in degrees given to
// the node, and the box expected in its parent's space.
struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;  // for a 40 x 20 node at (100, 50)
};

class BoundingBoxTest : public EngineFixture, public ::testing::WithParamInterface<BoxCase> {};

// The position places the anchor point, and scale and rotation turn about that same point. The
// expected box is the upright rectangle around the result, with a positive size even when the node
// is mirrored.
TEST_P(BoundingBoxTest, IsTheContentRectangleUnderTheNodeToParentTransform) {
    const BoxCase& c = GetParam();
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setPosition(100, 50);
    node->setAnchorPoint(c.anchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    expectRectNear(node->getBoundingBox(), c.expected);
}

// Some rows worked out. "centre": 100 - 20 = 80 and 50 - 10 = 40. "mirrored": the width runs left
// from 100, so x is 60..100. "quarter_turn_about_origin": the 40 long side points down, giving y
// 10..50. "eighth_turn_scaled": an 80 x 40 box turned by 45 degrees is (80 + 40) / sqrt(2) = 60 *
// sqrt(2) wide and tall, centred on (100, 50).
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoundingBoxTest,
    ::testing::Values(BoxCase{"origin", {0, 0}, 1, 1, 0, {100, 50, 40, 20}},
                      BoxCase{"centre", {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
                      BoxCase{"scaled_about_centre", {0.5f, 0.5f}, 2, 0.5f, 0, {60, 45, 80, 10}},
                      BoxCase{"mirrored", {0, 0}, -1, 1, 0, {60, 50, 40, 20}},
                      // Clockwise: the node's +x turns to -y.
                      BoxCase{"quarter_turn_about_origin", {0, 0}, 1, 1, 90, {100, 10, 20, 40}},
                      BoxCase{
                          "quarter_turn_about_centre", {0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}},
                      BoxCase{"eighth_turn_scaled",
                              {0.5f, 0.5f},
                              2,
                              2,
                              45,
                              {100 - 60 * 1.41421356f / 2 * 1, 50 - 60 * 1.41421356f / 2 * 1,
                               60 * 1.41421356f, 60 * 1.41421356f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The position gives a layer's lower left corner, while scaling keeps the centre still. The centre
// is (10 + 480, 20 + 320) = (490, 340); half the size is 480 x 320, so the corner moves to (490 -
// 240, 340 - 160) = (250, 180).
TEST_F(NodeTest, LayersAndScenesIgnoreTheirAnchorForPosition) {
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getContentSize(), Size(960, 640));
    expectRectNear(layer->getBoundingBox(), Rect(10, 20, 960, 640));
    layer->setScale(0.5f);  // still scales about its centre
    expectRectNear(layer->getBoundingBox(), Rect(250, 180, 480, 320));
}

// The three levels mix a rotation, a scale, a mirrored axis and an anchor off the origin, so that
// a wrong order of multiplication gives a different point.
TEST_F(NodeTest, SpaceConversionsGoThroughEveryAncestor) {
    Node* outer = Node::create();
    outer->setPosition(100, 100);
    outer->setRotation(90);
    Node* middle = Node::create();
    middle->setPosition(10, 0);
    middle->setScale(2);
    Sprite* inner = Sprite::create();
    inner->setTextureRect(Rect(0, 0, 10, 10));  // anchored at its centre: origin at (-5, -5)
    inner->setPosition(5, 5);
    inner->setScaleX(-1);
    outer->addChild(middle);
    middle->addChild(inner);

    // inner (3, 4) -> middle (-(3 - 5) + 5, 4 - 5 + 5) = (7, 4) -> outer (24, 8) -> world
    // (100 + 8, 100 - 24) after the clockwise quarter turn.
    const Vec2 world = inner->convertToWorldSpace(Vec2(3, 4));
    EXPECT_NEAR(world.x, 108, 1e-3);
    EXPECT_NEAR(world.y, 76, 1e-3);
    // The way back needs the inverse of the whole chain, including the negative x scale, and has
    // to land on the starting point.
    const Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 4, 1e-3);
}

// Records which nodes drew, in order.
class Marker : public Node {
  public:
    // The marker keeps a reference to out and not a copy, so the vector has to outlive each visit
    // that draws the marker.
    static Marker* create(std::string n, std::vector<std::string>& out) {
        auto* m = new Marker(out);
        m->setName(std::move(n));
        m->autorelease();
        return m;
    }
    // Records the opacity handed down by visit() only when it isn't full, so plain ordering tests
    // see bare names and the opacity test sees entries such as "half@128".
    void draw(Renderer&, const AffineTransform&, std::uint8_t opacity) override {
        std::string entry = getName();
        if (opacity != 255) entry.append(1, '@').append(std::to_string(opacity));
        drawn.push_back(std::move(entry));
    }

  private:
    explicit Marker(std::vector<std::string>& out) : drawn(out) {}
    std::vector<std::string>& drawn;
};

// Children with a negative z are drawn first, then the parent, then the rest by rising z. Equal z
// falls back to arrival: a, b and late all have z 1 and were added in that order, while zero was
// added last but goes ahead of them with z 0.
TEST_F(NodeTest, DrawingOrderFollowsZThenArrivalWithNegativeZBeforeTheParent) {
    std::vector<std::string> drawn;
    Marker* parent = Marker::create("parent", drawn);
    Marker* late = Marker::create("late", drawn);
    late->setLocalZOrder(1);
    parent->addChild(Marker::create("a", drawn), 1);
    parent->addChild(Marker::create("behind", drawn), -1);
    parent->addChild(Marker::create("b", drawn), 1);
    parent->addChild(late);  // keeps its own z
    parent->addChild(Marker::create("zero", drawn));
    NullRenderer renderer;
    parent->visit(renderer, AffineTransform::identity(), 255);
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "zero", "a", "b", "late"}));

    drawn.clear();
    // a already has z 1, yet setting it again counts as a new arrival and puts it behind b and
    // late.
    parent->getChildByName("a")->setLocalZOrder(1);  // re-sorted after its equals
    parent->getChildByName("zero")->setLocalZOrder(5);
    parent->visit(renderer, AffineTransform::identity(), 255);
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "b", "late", "a", "zero"}));
}

// A headless run draws almost no frame, so what a lookup finds must not hang on drawing.
TEST_F(NodeTest, LookupsFindChildrenInDrawingOrderWhetherOrNotAFrameWasDrawn) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    // Both children answer to the same tag and name, so only their order can decide which one a
    // lookup returns.
    for (Node* n : {first, second}) n->setTag(7), n->setName("twin");
    parent->addChild(first, 4);
    parent->addChild(second, 2);
    EXPECT_EQ(parent->getChildByTag(7), second) << "z 2 comes before z 4";
    EXPECT_EQ(parent->getChildByName("twin"), second);
    // Moves second from z 2 to 9, past first at 4. No visit() runs in between, so the lookup must
    // see the new order by itself.
    second->setLocalZOrder(9);
    EXPECT_EQ(parent->getChildByTag(7), first);
}

// Opacity multiplies on the way down: 128 * 128 / 255 is 64 after dropping the fraction. A hidden
// node takes its children with it, so "under_hidden" is missing though it is itself visible.
TEST_F(NodeTest, HiddenNodesDrawNothingBelowAndOpacityCascades) {
    std::vector<std::string> drawn;
    Marker* root = Marker::create("root", drawn);
    Marker* half = Marker::create("half", drawn);
    half->setOpacity(128);
    Marker* inner = Marker::create("inner", drawn);
    inner->setOpacity(128);
    Marker* hidden = Marker::create("hidden", drawn);
    hidden->setVisible(false);
    hidden->addChild(Marker::create("under_hidden", drawn));
    root->addChild(half);
    half->addChild(inner);
    root->addChild(hidden);
    NullRenderer renderer;
    root->visit(renderer, AffineTransform::identity(), 255);
    EXPECT_EQ(drawn, (std::vector<std::string>{"root", "half@128", "inner@64"}));
    EXPECT_EQ(inner->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, ReparentingWithoutCleanupKeepsTheNodeAliveAndRunning) {
    Scene* scene = runScene();
    Node* from = Node::create();
    Node* to = Node::create();
    scene->addChild(from);
    scene->addChild(to);
    Node* moving = Node::create();
    from->addChild(moving);
    int ticks = 0;
    // An interval of 0 fires once a frame, so ticks counts frames: two before the move and one
    // after it make 3.
    moving->schedule([&](float) { ++ticks; }, 0, "tick");
    frames(2);  // the pool has let go: only the parent holds it

    // The old parent holds the last reference, so the node needs one of its own between removal
    // and addChild. Passing false to removeFromParent skips the cleanup; with it the timer would
    // be gone and ticks would stay at 2.
    moving->retain();
    moving->removeFromParent(false);
    to->addChild(moving);
    moving->release();
    EXPECT_EQ(moving->getParent(), to);
    EXPECT_TRUE(moving->isRunning());
    frames(1);
    EXPECT_EQ(ticks, 3);
}

// Removing the branch with its default cleanup must reach the leaf below it. No frame has run
// before the removal, so a single tick would mean that the timer had survived.
TEST_F(NodeTest, CleanupStopsActionsAndTimersOfTheWholeBranch) {
    Scene* scene = runScene();
    Node* branch = Node::create();
    Node* leaf = Node::create();
    branch->addChild(leaf);
    scene->addChild(branch);
    int ticks = 0;
    leaf->schedule([&](float) { ++ticks; }, 0, "tick");
    leaf->runAction(MoveTo::create(1, Vec2(100, 0)));
    // Keeps the leaf alive after its branch is gone, so that it can still be asked about its
    // actions.
    RefPtr<Node> keep(leaf);
    branch->removeFromParent();
    frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(leaf->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(leaf->isRunning());
}

// Each wrong call must log one line of its own and leave the tree as it was. The first
// removeFromParent is valid and only sets up the second; child then belongs to other, and the last
// addChild must not take it away.
TEST_F(NodeTest, BadTreeCallsLogAndChangeNothing) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    RefPtr<Node> keep(child);
    child->removeFromParent();
    child->removeFromParent();  // twice
    parent->removeChild(child);
    parent->addChild(nullptr);
    parent->addChild(parent);
    Node* other = Node::create();
    other->addChild(child);
    parent->addChild(child);  // already has a parent
    EXPECT_EQ(child->getParent(), other);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(logsContaining("without a parent"), 1u);
    EXPECT_EQ(logsContaining("not a child"), 1u);
    EXPECT_EQ(logsContaining("addChild with null"), 1u);
    EXPECT_EQ(logsContaining("its own ancestor"), 1u);
    EXPECT_EQ(logsContaining("has a parent"), 1u);
}

// Seven objects are expected: the root, three children and one sprite under each child.
TEST_F(NodeTest, ReleasingAParentReleasesItsWholeBranch) {
    const std::size_t before = Ref::liveCount();
    {
        RefPtr<Node> root(Node::create());
        for (int i = 0; i < 3; ++i) {
            Node* child = Node::create();
            child->addChild(Sprite::create());
            root->addChild(child);
        }
        // Runs the autorelease pool once, so that root is held by the RefPtr alone and the rest by
        // their parents. Otherwise the pool's references would keep the branch alive past the end
        // of the block.
        frames(1);
        EXPECT_EQ(Ref::liveCount(), before + 7);
    }
    EXPECT_EQ(Ref::liveCount(), before);
}

}  // namespace
