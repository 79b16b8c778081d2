// Menus: which items a touch can press, the selected picture while held, activation on release
// inside, and callbacks that tear the menu down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/TextureCache.h"
#include "engine/scene/Menu.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Opaque white picture of four bytes per pixel: 100 x 40 gives 16000 bytes, all 255.
Texture* plainTexture(int w, int h) {
    return Texture::create(w, h, std::vector<std::uint8_t>(std::size_t(w * h * 4), 255));
}

// Puts a menu with two items above a listener on the scene, so each touch either presses an item
// or shows up in belowBegan. Items are 100 x 40 around their position: first covers x 150..250 and
// second 350..450, both at y 80..120, which leaves the gap 250..350 that belongs to neither.
class MenuTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The pictures are put in the cache under the names item() uses, before the items are
        // created, so no picture files are needed on disk.
        TextureCache::instance().addTexture("button.png", plainTexture(100, 40));
        TextureCache::instance().addTexture("button_down.png", plainTexture(100, 40));
        scene = runScene();
        // Bound to the scene, the parent of the menu, so it is asked after the menu. It claims
        // what reaches it, and belowBegan counts the touches that the menu let through.
        below = TouchListener::create();
        below->onTouchBegan = [this](Touch*, Event*) {
            ++belowBegan;
            return true;
        };
        dispatcher().addEventListenerWithSceneGraphPriority(below, scene);
        first = item("first", {200, 100});
        second = item("second", {400, 100});
        menu = Menu::create({first, second});
        scene->addChild(menu);
    }
    // The callback copies name, since it runs long after the argument is gone, and records the
    // sender next to it so that both can be checked.
    ImageMenuItem* item(const std::string& name, Vec2 at) {
        ImageMenuItem* i =
            ImageMenuItem::create("button.png", "button_down.png", [this, name](Ref* sender) {
                pressed.push_back(name);
                senders.push_back(sender);
            });
        i->setPosition(at);
        return i;
    }
    Scene* scene = nullptr;
    Menu* menu = nullptr;
    ImageMenuItem *first = nullptr, *second = nullptr;
    TouchListener* below = nullptr;
    int belowBegan = 0;
    std::vector<std::string> pressed;
    // Used for comparing identity only; the vector does not keep the senders alive.
    std::vector<Ref*> senders;
};

// The touch is off centre, 40 to the right and 10 up, so the hit test has to use the whole
// rectangle and not just the position.
TEST_F(MenuTest, ReleaseInsideActivatesWithTheItemAsSenderAndShowsTheSelectedPictureWhileHeld) {
    EXPECT_EQ(first->getContentSize(), Size(100, 40));
    touch(TouchPhase::Began, {240, 110});  // inside first: 150..250 x 80..120
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(first->getNormalImage()->isVisible());
    EXPECT_TRUE(first->getSelectedImage()->isVisible());
    EXPECT_TRUE(pressed.empty()) << "nothing happens before release";
    touch(TouchPhase::Ended, {240, 110});
    EXPECT_EQ(pressed, std::vector<std::string>{"first"});
    EXPECT_EQ(senders, std::vector<Ref*>{first});
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(first->getNormalImage()->isVisible());
    EXPECT_EQ(belowBegan, 0) << "the menu swallows what it claims";
}

// The item picked at began owns the touch until release. Ending over second presses neither item,
// and x = 300 lies in the gap. In the second gesture, coming back to x = 210 selects first again,
// and the release there counts.
TEST_F(MenuTest, ReleaseOutsideDoesNotActivateButComingBackInsideDoes) {
    touch(TouchPhase::Began, {200, 100});
    touch(TouchPhase::Moved, {300, 100});
    EXPECT_FALSE(first->isSelected());
    touch(TouchPhase::Ended, {400, 100});  // released over the second item
    EXPECT_TRUE(pressed.empty());

    touch(TouchPhase::Began, {200, 100});
    touch(TouchPhase::Moved, {300, 100});
    touch(TouchPhase::Moved, {210, 100});
    EXPECT_TRUE(first->isSelected());
    touch(TouchPhase::Ended, {210, 100});
    EXPECT_EQ(pressed, std::vector<std::string>{"first"});
}

// One way of making the first item unpressable. make changes the menu or the item before the tap,
// and name becomes the suffix of the test's name.
struct Unpressable {
    const char* name;
    void (*make)(Menu*, ImageMenuItem*);
};

class UnpressableTest : public MenuTest, public ::testing::WithParamInterface<Unpressable> {};

// An item that can't be pressed must also not claim: belowBegan has to be 1, which shows that the
// touch was passed on rather than swallowed.
TEST_P(UnpressableTest, TheTouchGoesToTheListenerBelow) {
    GetParam().make(menu, first);
    tap({200, 100});
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(belowBegan, 1);
    EXPECT_FALSE(first->isSelected());
}

INSTANTIATE_TEST_SUITE_P(
    Items, UnpressableTest,
    ::testing::Values(
        Unpressable{"disabled", [](Menu*, ImageMenuItem* i) { i->setEnabled(false); }},
        Unpressable{"hidden", [](Menu*, ImageMenuItem* i) { i->setVisible(false); }},
        Unpressable{"menu_hidden", [](Menu* m, ImageMenuItem*) { m->setVisible(false); }},
        Unpressable{"menu_disabled", [](Menu* m, ImageMenuItem*) { m->setEnabled(false); }},
        Unpressable{"parent_of_menu_hidden",
                    [](Menu* m, ImageMenuItem*) {
                        // Moves the menu under a holder that is then hidden. The menu's own
                        // visible flag stays on, so the check has to look at its ancestors too.
                        // holder is attached first, while the menu still has a parent to ask for.
                        Node* holder = Node::create();
                        m->getParent()->addChild(holder);
                        // Holds the menu while it has no parent; without this the removal could
                        // destroy it before holder takes it.
                        m->retain();
                        m->removeFromParent(false);
                        holder->addChild(m);
                        m->release();
                        holder->setVisible(false);
                    }},
        Unpressable{"moved_away", [](Menu*, ImageMenuItem* i) { i->setPosition(700, 500); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Being pressable at began is not enough: the item's state counts again at release.
TEST_F(MenuTest, ItemsDisabledWhileHeldDoNotActivate) {
    touch(TouchPhase::Began, {200, 100});
    first->setEnabled(false);
    touch(TouchPhase::Ended, {200, 100});
    EXPECT_TRUE(pressed.empty());
}

// Scaled by 1.5, the turned item is 60 x 150, covering x 170..230 and y 25..175. The tap at (200,
// 170) hits only thanks to the transform, and (250, 100), on the edge of the upright item, now
// misses. One entry in pressed proves both.
TEST_F(MenuTest, HitTestsFollowTheItemsTurnAndScale) {
    first->setRotation(90);  // now 40 wide and 100 tall around (200, 100)
    first->setScale(1.5f);
    tap({200, 170});
    tap({250, 100});
    EXPECT_EQ(pressed, std::vector<std::string>{"first"});
}

TEST_F(MenuTest, AnItemWithoutASelectedPictureOrCallbackStillWorks) {
    ImageMenuItem* bare = ImageMenuItem::create("button.png", "", nullptr);
    bare->setPosition(600, 300);
    menu->addItem(bare);
    // A null item is logged and otherwise ignored, leaving the menu usable for the tap that
    // follows.
    menu->addItem(nullptr);
    tap({600, 300});
    EXPECT_EQ(belowBegan, 0);
    EXPECT_EQ(bare->getSelectedImage(), nullptr);
    EXPECT_EQ(logsContaining("addItem with null"), 1u);
}

TEST_F(MenuTest, ACallbackThatRemovesTheMenuAndReplacesTheScene) {
    // Removes the menu while it is still delivering the touch that called this. "done" is recorded
    // last on purpose: the captured this is read after the removal, so the callback has to outlive
    // its place in the tree.
    first->setCallback([this](Ref*) {
        menu->removeFromParent();
        control().replaceScene(Scene::create());
        pressed.push_back("done");
    });
    tap({200, 100});
    frames(2);
    EXPECT_EQ(pressed, std::vector<std::string>{"done"});
    // scene is only compared as an address here; the object may already be gone.
    EXPECT_NE(control().getRunningScene(), scene);
}

// The listener count drops by one when the menu leaves the running scene and comes back when it
// returns. The final tap shows that the new registration really works.
TEST_F(MenuTest, TheMenuListensOnlyWhileEntered) {
    const std::size_t listening = dispatcher().listenerCount();
    // Without this reference, removing the menu from its parent could destroy it before it is
    // added again.
    RefPtr<Menu> keep(menu);
    menu->removeFromParent();
    EXPECT_EQ(dispatcher().listenerCount(), listening - 1);
    scene->addChild(menu);
    EXPECT_EQ(dispatcher().listenerCount(), listening);
    tap({400, 100});
    EXPECT_EQ(pressed, std::vector<std::string>{"second"});
}

}  // namespace
