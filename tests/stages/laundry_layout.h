// How the laundry piles lie, typed as the garments should lie: the washing and dryer stages'
// pile slots, the clothes line's pile slots, the pile tilt, and the layout rows of a pile.
//
//   PileRows pile(stage->left.garments, colourDress, piles::washLeft, 8, stage);
//   layout::expectLayout(pile.rows);
#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "laundry/ClothesPile.h"
#include "laundry/LaundryMachine.h"
#include "tests/support/LayoutTable.h"

namespace piles {

using Points = std::array<engine::Vec2, 12>;

// By 0-based garment index; the colour set lies on the left, the white set on the right.
inline constexpr Points washLeft{{
    {385.63373f, 42.00003f},
    {329.8591f, 32.000076f},
    {383.94366f, 28},
    {361.69f, 31.999985f},
    {343.3803f, 26.00003f},
    {302.81693f, 34.00003f},
    {360.28168f, 32},
    {385.63373f, 42.00003f},
    {329.8591f, 32.000076f},
    {383.94366f, 28},
    {361.69f, 31.999985f},
    {343.3803f, 26.00003f},
}};
inline constexpr Points washRight{{
    {644.6337f, 42.00003f},
    {588.8591f, 32.000076f},
    {642.94366f, 28},
    {620.69f, 31.999985f},
    {602.3803f, 26.00003f},
    {557.8169f, 34.00003f},
    {619.2817f, 32},
    {644.6337f, 42.00003f},
    {584.8591f, 32.000076f},
    {638.94366f, 28},
    {616.69f, 31.999985f},
    {598.3803f, 26.00003f},
}};
// The clothes-line stages' basket, in the layer's space.
inline constexpr Points line{{
    {685.6337f, 172.00003f},
    {629.8591f, 162.00008f},
    {683.94366f, 158},
    {661.69f, 161.99998f},
    {643.3803f, 156.00003f},
    {622.8169f, 164.00003f},
    {660.2817f, 162},
    {685.6337f, 172.00003f},
    {629.8591f, 162.00008f},
    {683.94366f, 158},
    {661.69f, 161.99998f},
    {643.3803f, 156.00003f},
}};

// Degrees, clockwise positive.
inline constexpr std::array<float, 12> tilt{0, 0, -50, 40, 100, -10, 10, -100, -20, -50, 40, 100};

inline constexpr const char* colourDress = "washing scene/color dress/";
inline constexpr const char* whiteDress = "washing scene/white dress/";

}  // namespace piles

// The next button and its menu as a laundry stage builds them, before the pulse has run.
inline std::vector<layout::Row> nextButtonRows(const engine::Node* button,
                                               const engine::Node* layer) {
    return {
        {.name = "next button",
         .node = button,
         .picture = "button/next.png",
         .position = {908.1691f, 531.9999f},
         .scale = 1.3f,
         .visible = false,
         .selectedPicture = "button/next.png"},
        {.name = "next button's menu",
         .node = button->getParent(),
         .position = {0, 0},
         .z = 20,
         .parent = layer},
    };
}

// Where the parts that a washing machine and a dryer share stand.
struct MachinePlaces {
    engine::Vec2 drumOpening, doorWindow, openDoor, switches, basketBack, basketFront, dropTarget;
};

// Those parts as the set-up leaves them: the door shut, the off switch showing, the drop square
// of side 50 hidden.
inline void expectMachineParts(const LaundryMachine& m, const MachinePlaces& at,
                               const engine::Node* layer) {
    const engine::Node* menu = m.onSwitch->getParent();
    layout::expectLayout({
        {.name = "drum opening",
         .node = m.drumOpening,
         .picture = "washing scene/machine/4.png",
         .position = at.drumOpening,
         .z = 3,
         .parent = layer},
        {.name = "door window",
         .node = m.doorWindow,
         .picture = "washing scene/machine/7.png",
         .position = at.doorWindow,
         .z = 10,
         .parent = layer},
        {.name = "open door",
         .node = m.openDoor,
         .picture = "washing scene/machine/5.png",
         .position = at.openDoor,
         .z = 5,
         .visible = false,
         .parent = layer},
        {.name = "on switch",
         .node = m.onSwitch,
         .picture = "washing scene/machine/on.png",
         .position = at.switches,
         .visible = false,
         .parent = menu,
         .selectedPicture = "washing scene/machine/on.png"},
        {.name = "off switch",
         .node = m.offSwitch,
         .picture = "washing scene/machine/off.png",
         .position = at.switches,
         .parent = menu,
         .selectedPicture = "washing scene/machine/off.png"},
        {.name = "switches' menu", .node = menu, .position = {0, 0}, .z = 6, .parent = layer},
        {.name = "basket back",
         .node = m.basketBack,
         .picture = "washing scene/baskit/1.png",
         .position = at.basketBack,
         .z = 5,
         .parent = layer},
        {.name = "basket front",
         .node = m.basketFront,
         .picture = "washing scene/baskit/2.png",
         .position = at.basketFront,
         .z = 10,
         .parent = layer},
        {.name = "drop target",
         .node = m.dropTarget,
         .picture = "",
         .position = at.dropTarget,
         .z = 10,
         .visible = false,
         .parent = layer},
    });
    EXPECT_FALSE(m.onSwitch->isEnabled());
    EXPECT_FLOAT_EQ(m.dropTarget->getBoundingBox().size.width, 50);
    EXPECT_FLOAT_EQ(m.dropTarget->getBoundingBox().size.height, 50);
}

// Layout rows for the twelve garments of a pile as built: dress picture, slot, scale 0.5, tilt.
// The rows point into this object, so keep it alive while they are checked.
struct PileRows {
    PileRows(const GarmentSprites& garments, const char* dressFolder, const piles::Points& slots,
             int z, const engine::Node* parent) {
        for (std::size_t i = 0; i < garments.size(); ++i) {
            names[i] = "garment " + std::to_string(i + 1);
            pictures[i] = dressFolder + std::to_string(i + 1) + ".png";
        }
        for (std::size_t i = 0; i < garments.size(); ++i) {
            rows.push_back({.name = names[i].c_str(),
                            .node = garments[i],
                            .picture = pictures[i].c_str(),
                            .position = slots[i],
                            .z = z,
                            .scale = 0.5f,
                            .rotation = piles::tilt[i],
                            .parent = parent});
        }
    }
    PileRows(const PileRows&) = delete;
    PileRows& operator=(const PileRows&) = delete;

    std::array<std::string, 12> names, pictures;
    std::vector<layout::Row> rows;
};

// A picture loop checked to the frame: after f frames from now (f from 1 to totalFrames) the
// sprite shows pictures[(f / framesEach) % count]. stepFrame steps one frame of 1/60 s.
template <class StepFrame>
void expectPictureLoop(const engine::Sprite* sprite, std::initializer_list<const char*> pictures,
                       int framesEach, int totalFrames, StepFrame stepFrame) {
    const std::vector<std::string> cycle(pictures.begin(), pictures.end());
    for (int f = 1; f <= totalFrames; ++f) {
        stepFrame();
        const std::string& expected = cycle[std::size_t(f / framesEach) % cycle.size()];
        ASSERT_EQ(sprite->getPicturePath(), expected) << "after " << f << " frames";
    }
}
