// The van wash laid out as it should look: every node at set-up, the tool buttons' pulse, each
// tool's slide in and flight away, and the clean van at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/carwash_driver.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/StageFixture.h"

namespace {

using layout::Row;

// Checks the wash against tables of expected nodes at set-up, during each tool's trip and after
// the whole play. The tests gather Row entries from bubbleAt, dropAt and the driver's toolRows and
// hand them to layout::expectLayout, or check one at a time with layout::expectRow. Both tables
// here are in the stage's number order, so entry i belongs to bubble or drop i + 1 in the lists as
// well as in what bubbles() and dropSprites() return. Moving an entry therefore breaks both the
// set-up test and the final one.
constexpr engine::Vec2 bubbleAt[] = {
    {201.40843f, 416},        {285.9155f, 412},         {245.35213f, 368},
    {345.07043f, 397.99997f}, {319.71835f, 344},        {198.02817f, 356},
    {410.9859f, 398},         {385.63385f, 328},        {458.30984f, 354},
    {522.53516f, 333.99997f}, {192.95776f, 296},        {263.9437f, 297.99994f},
    {329.85913f, 270},        {436.338f, 278.00003f},   {263.94363f, 227.99998f},
    {192.95776f, 226.00002f}, {189.57745f, 157.99998f}, {373.8028f, 232},
    {571.5493f, 320},         {492.1127f, 272},         {617.1831f, 270},
    {684.7887f, 239.99998f},  {759.1549f, 229.99998f},  {551.2676f, 235.99997f},
    {463.38028f, 196.00002f}, {612.11273f, 195.99997f}, {544.507f, 153.99997f},
    {421.12677f, 192.00002f}, {502.25348f, 182},        {684.7888f, 155.99998f},
    {760.84503f, 161.99997f}, {735.4929f, 98},          {659.43665f, 102},
    {421.1268f, 121.99997f},  {498.8732f, 118},         {596.9014f, 114.000015f},
    {312.95773f, 177.99998f}, {252.11266f, 130},        {363.662f, 145.99998f},
    {311.26764f, 88},         {446.47885f, 412},        {786.1972f, 126},
};

// Drops differ in size, so each place carries its scale. Set-up and clean van share the table,
// because wiping changes a drop's opacity but neither its place nor its scale.
constexpr struct {
    engine::Vec2 at;
    float scale;
} dropAt[] = {
    {{409.15546f, 400}, 1},    {{600.14136f, 228}, 0.7f},       {{250.28229f, 307.99994f}, 1.2f},
    {{481.83142f, 292}, 1},    {{377.0429f, 298}, 0.5f},        {{201.26825f, 397.99997f}, 0.8f},
    {{202.95837f, 170}, 1.1f}, {{437.8879f, 180.00002f}, 1.5f}, {{706.62036f, 240.00009f}, 1.0f},
};

class CarWashLayoutTest : public CarWashTest {
  protected:
    // The cast is unchecked, so the list must hold sprites and i must be below its count; callers
    // assert the count before they loop.
    engine::Sprite* listed(const engine::RefArray& list, std::size_t i) const {
        return static_cast<engine::Sprite*>(list.objectAtIndex(i));
    }
};

TEST_F(CarWashLayoutTest, TheSetUpLaysOutTheDirtyVanTheToolsAndTheirButtons) {
    // The tool menu is reached through the corner button, which shares it with the tool buttons.
    // The next button hangs in a menu of its own.
    const engine::Node* toolMenu = wash->cornerButton->getParent();
    // A field that a row leaves out keeps the default Row gives it, so a row spells out only what
    // differs. The tyres' positions are in the van body's space, since the body is their parent;
    // the dirt's positions are in the layer's.
    std::vector<Row> rows = {
        {.name = "background",
         .node = wash->background,
         .picture = "spa scene/bg.png",
         .position = {480, 320},
         .z = 1,
         .parent = wash},
        {.name = "sky", .node = wash->sky, .picture = "spa scene/sky.png", .position = {480, 320}},
        {.name = "cloud A",
         .node = wash->cloud1,
         .picture = "spa scene/cloud-1.png",
         .position = {782.53516f, 578}},
        {.name = "cloud B",
         .node = wash->cloud2,
         .picture = "spa scene/cloud-2.png",
         .position = {100.53516f, 518}},
        {.name = "cloud C",
         .node = wash->cloud3,
         .picture = "spa scene/cloud-1.png",
         .position = {480, 490}},
        {.name = "bird",
         .node = wash->bird,
         .picture = "spa scene/bird ani/1.png",
         .position = {1024.2256f, 498},
         .z = 4,
         .flipX = true},
        {.name = "tool menu", .node = toolMenu, .position = {0, 0}, .z = 10, .parent = wash},
        {.name = "corner button",
         .node = wash->cornerButton,
         .picture = "washing scene/board ani/1.png",
         .position = {100.19997f, 570.3299f},
         .rotation = -180,
         .parent = toolMenu,
         .selectedPicture = "washing scene/board ani/1.png"},
        {.name = "van",
         .node = wash->van.body,
         .picture = "car/car.png",
         .position = {485.0703f, 264},
         .z = 4,
         .parent = wash},
        {.name = "front tyre",
         .node = wash->van.frontTyre,
         .picture = "spa scene/car/fron-tyre.png",
         .position = {539.71814f, 43.99997f},
         .z = 4,
         .parent = wash->van.body},
        {.name = "back tyre",
         .node = wash->van.backTyre,
         .picture = "spa scene/car/back-tyre.png",
         .position = {134.08441f, 44},
         .z = 4,
         .parent = wash->van.body},
        {.name = "dust",
         .node = wash->dust,
         .picture = "spa scene/car/car-dust.png",
         .position = {454.64783f, 278.00003f},
         .z = 8},
        {.name = "right tyre mud",
         .node = wash->rightTyreMud,
         .picture = "spa scene/car/tyre-mud.png",
         .position = {703.0983f, 126},
         .z = 8},
        {.name = "left tyre mud",
         .node = wash->leftTyreMud,
         .picture = "spa scene/car/tyre-mud.png",
         .position = {287.32367f, 124},
         .z = 8},
        {.name = "body mud",
         .node = wash->bodyMud,
         .picture = "spa scene/car/car-mud.png",
         .position = {485.07056f, 271.99997f},
         .z = 8},
        {.name = "next button",
         .node = wash->nextButton,
         .picture = "button/next.png",
         .position = {908.1691f, 531.9999f},
         .scale = 1.3f,
         .visible = false,
         .selectedPicture = "button/next.png"},
        {.name = "next menu",
         .node = wash->nextButton->getParent(),
         .position = {0, 0},
         .z = 20,
         .parent = wash},
    };
    // Each tool adds two rows, the tool at its waiting point on the layer and its button in the
    // tool menu, both from the same toolRows entry.
    for (int k = 0; k < CarWashScene::toolCount; ++k) {
        const ToolRow& t = toolRows[k];
        rows.push_back({.name = t.name,
                        .node = wash->tool(k),
                        .picture = t.picture,
                        .position = t.start,
                        .z = t.z,
                        .flipX = t.mirrored,
                        .parent = wash});
        rows.push_back({.name = t.buttonPicture,
                        .node = wash->toolButtons[k],
                        .picture = t.buttonPicture,
                        .position = t.button,
                        .parent = toolMenu});
    }
    // One index walks both the list and the table, so their lengths must agree before the loop; a
    // failed ASSERT ends the test here instead of reading past the shorter one.
    ASSERT_EQ(wash->hiddenBubbles->count(), std::size(bubbleAt));
    for (std::size_t i = 0; i < std::size(bubbleAt); ++i) {
        rows.push_back({.name = "bubble",
                        .node = listed(*wash->hiddenBubbles, i),
                        .picture = "bubbles.png",
                        .position = bubbleAt[i],
                        .z = 10,
                        .opacity = 0,
                        .parent = wash});
    }
    ASSERT_EQ(wash->drops->count(), std::size(dropAt));
    // Invisible at set-up but with no opacity given, unlike the bubbles, which are visible with
    // opacity 0.
    for (std::size_t i = 0; i < std::size(dropAt); ++i) {
        rows.push_back({.name = "drop",
                        .node = listed(*wash->drops, i),
                        .picture = "drop.png",
                        .position = dropAt[i].at,
                        .z = 9,
                        .scale = dropAt[i].scale,
                        .visible = false,
                        .parent = wash});
    }
    layout::expectLayout(rows);

    // Only the first tool button can be pressed; the next button is not in the tool menu.
    ASSERT_EQ(toolMenu->getChildrenCount(), 6u);
    // The tool menu's six children are the corner button and one button for each of the five
    // tools.
    for (int k = 0; k < CarWashScene::toolCount; ++k) {
        EXPECT_EQ(wash->toolButtons[k]->isEnabled(), k == 0) << toolRows[k].name;
    }
    EXPECT_EQ(wash->nextButton->getParent()->getChildrenCount(), 1u);
    // Everything the stage draws, and no more: 6 scenery sprites, 2 menus, the van, 4 dirt
    // sprites, 5 tools, 42 bubbles and 9 drops.
    EXPECT_EQ(wash->getChildrenCount(), 69u);
}

// A pulsing button grows to 1.1 in 0.7 s and shrinks to 0.9 in the next 0.7 s, over again.
TEST_F(CarWashLayoutTest, AnUnlockedToolButtonPulses) {
    // Times count from the unlocking. The first growth starts at 1.0, so 0.35 s is half way to
    // 1.1, or 1.05; at 1.05 s the button is half way down from 1.1 to 0.9, or 1.0. From then on it
    // swings between 0.9 and 1.1, and 2.1 s ends the second growth.
    const struct {
        float at;
        float scale;
    } beats[] = {{0.35f, 1.05f}, {0.7f, 1.1f}, {1.05f, 1.0f}, {1.4f, 0.9f}, {2.1f, 1.1f}};
    // Button 1 pulses from set-up and button 2 from the end of step 1, so both ways of being
    // unlocked are covered.
    for (int k : {0, 1}) {
        SCOPED_TRACE(toolRows[k].name);
        restart();
        if (k == 1) playStep(*wash, 0);  // unlocks button 2 at its last move
        float now = 0;
        for (const auto& b : beats) {
            SCOPED_TRACE(b.at);
            // advance() takes a span, not a clock time, so only the difference to the last beat is
            // passed, and the beats must stay in rising order.
            advance(b.at - now);
            now = b.at;
            // The shrink runs at 0.2 in 0.7 s, so 0.003 allows a timing error of about 0.01 s.
            // Both axes are checked because a pulse must not stretch the button.
            EXPECT_NEAR(wash->toolButtons[k]->getScaleX(), b.scale, 0.003f);
            EXPECT_NEAR(wash->toolButtons[k]->getScaleY(), b.scale, 0.003f);
        }
    }
}

// Each tool slides from its waiting point to its spot in 1 s, and once its step is done flies
// to its far point in its own time.
TEST_F(CarWashLayoutTest, EachToolSlidesInAndFliesAwayAtItsPace) {
    for (int k = 0; k < CarWashScene::toolCount; ++k) {
        const ToolRow& t = toolRows[k];
        SCOPED_TRACE(t.name);
        // Each tool starts from a fresh stage, so nothing carries over from the tool before;
        // playUpTo then plays the steps that come ahead of it.
        restart();
        playUpTo(*wash, k);
        press(wash->toolButtons[k]);
        // Half the time must give half the way, so this also pins the slide to an even speed.
        advance(0.5f);
        layout::expectRow({.name = "half way in",
                           .node = wash->tool(k),
                           .picture = t.picture,
                           .position = (t.start + t.parking) * 0.5f,
                           .z = t.z,
                           .flipX = t.mirrored});
        // Brings the time since the press to 1.05 s, a little past the end of the slide, so the
        // check does not hang on the last frame.
        advance(0.55f);
        layout::expectRow({.name = "parked",
                           .node = wash->tool(k),
                           .picture = t.picture,
                           .position = t.parking,
                           .z = t.z,
                           .flipX = t.mirrored});
        layout::expectRow({.name = "its button",
                           .node = wash->toolButtons[k],
                           .picture = t.buttonPicture,
                           .position = t.button});
        playStep(*wash, k);
        // The sponge leaves from its spot; the other tools from where the finger left them.
        const engine::Vec2 from = wash->tool(k)->getPosition();
        advance(t.leaveSeconds / 2);
        layout::expectRow({.name = "half way out",
                           .node = wash->tool(k),
                           .picture = t.picture,
                           .position = (from + t.leaveTo) * 0.5f,
                           .z = t.z,
                           .flipX = t.mirrored});
        // If the tool could still be taken, this touch would disturb its flight and the last row
        // would not find it at leaveTo.
        tap(wash->tool(k)->getPosition());  // a finished tool is not taken: it flies on
        // The second half of the flight plus 0.05 s of slack, for the same reason as on the way
        // in.
        advance(t.leaveSeconds / 2 + 0.05f);
        layout::expectRow({.name = "gone",
                           .node = wash->tool(k),
                           .picture = t.picture,
                           .position = t.leaveTo,
                           .z = t.z,
                           .flipX = t.mirrored});
    }
}

// Played through: the dirt gone, every bubble rinsed, every drop wiped, every tool off-screen,
// every button still and the next button shown.
TEST_F(CarWashLayoutTest, TheCleanVanAtTheEnd) {
    playThrough(*wash);
    // Gives the tools still in flight time to arrive, as the rows below expect each one at its
    // leaveTo.
    advance(2.1f);
    // The dirt is never taken off the layer: dust and tyre mud end at opacity 3, while the body
    // mud is switched invisible as a whole, which happens with the first rinsed bubble.
    std::vector<Row> rows = {
        {.name = "van",
         .node = wash->van.body,
         .picture = "car/car.png",
         .position = {485.0703f, 264},
         .z = 4},
        {.name = "dust",
         .node = wash->dust,
         .position = {454.64783f, 278.00003f},
         .z = 8,
         .opacity = 3},
        {.name = "right tyre mud",
         .node = wash->rightTyreMud,
         .position = {703.0983f, 126},
         .z = 8,
         .opacity = 3},
        {.name = "left tyre mud",
         .node = wash->leftTyreMud,
         .position = {287.32367f, 124},
         .z = 8,
         .opacity = 3},
        {.name = "body mud",
         .node = wash->bodyMud,
         .position = {485.07056f, 271.99997f},
         .z = 8,
         .visible = false},
    };
    // Every step is done by now, so each button must be locked again, not only the first ones.
    for (int k = 0; k < CarWashScene::toolCount; ++k) {
        const ToolRow& t = toolRows[k];
        rows.push_back({.name = t.name,
                        .node = wash->tool(k),
                        .picture = t.picture,
                        .position = t.leaveTo,
                        .z = t.z,
                        .flipX = t.mirrored});
        rows.push_back({.name = t.buttonPicture,
                        .node = wash->toolButtons[k],
                        .picture = t.buttonPicture,
                        .position = t.button});
        EXPECT_FALSE(wash->toolButtons[k]->isEnabled()) << t.name;
    }
    // The stage's lists are empty at this point, so the sprites come from the driver's helpers, in
    // the same number order as the tables.
    const auto all = bubbles(*wash);
    ASSERT_EQ(all.size(), std::size(bubbleAt));
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Foamed up to 250 and rinsed by 5 a move, a bubble leaves the list after 49 moves, at 250
        // - 245 = 5.
        rows.push_back({.name = "bubble",
                        .node = all[i],
                        .picture = "bubbles.png",
                        .position = bubbleAt[i],
                        .z = 10,
                        .opacity = 5});
    }
    const auto drops = dropSprites(*wash);
    ASSERT_EQ(drops.size(), std::size(dropAt));
    // The visible field is filled from the drop itself, so either value passes: a drop the shower
    // missed is wiped without ever being shown.
    for (std::size_t i = 0; i < drops.size(); ++i) {
        // Wiped from 255 by 10 a move: 5 is the first opacity that counts as gone.
        rows.push_back({.name = "drop",
                        .node = drops[i],
                        .picture = "drop.png",
                        .position = dropAt[i].at,
                        .z = 9,
                        .scale = dropAt[i].scale,
                        .opacity = 5,
                        .visible = drops[i]->isVisible()});
    }
    layout::expectLayout(rows);
    EXPECT_TRUE(wash->nextButton->isVisible());
    // The counts are unsigned, so the sum is 0 only if each of the three lists is empty.
    EXPECT_EQ(wash->hiddenBubbles->count() + wash->foamedBubbles->count() + wash->drops->count(),
              0u);
}

}  // namespace
