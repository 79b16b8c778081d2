// Where the parts of each washing machine stand and move to, typed as the stage should have
// them; the washing stage's set-up and play tests share them.
//
//   for (const WasherCase& c : washers) { Washer& m = wash->*c.machine; ... c.pourPoint ... }
#pragma once
#include "laundry/WashScene.h"
#include "tests/stages/laundry_layout.h"

// One machine as data, so that a test can run the same steps on both. Distances from a part, such
// as the arrow 60 above the bottle, are not in the table; the tests add them.
struct WasherCase {
    const char* name;
    // A pointer to a member, not to a machine: the table needs no stage to exist, and
    // wash->*c.machine picks the machine out of the stage at hand.
    WashScene::Washer WashScene::*machine;
    const char* dressFolder;
    const piles::Points* pileSlots;
    engine::Vec2 machineBody, drumOpening, switches, board, tap;
    const char* bottlePicture;
    engine::Vec2 bottleHome, drawer, openDoor, basketBack, basketFront, dropTarget, hintArrow;
    // In degrees, with opposite signs: the left arrow stands 50 left of its tap (173.66 against
    // 223.66), the right arrow 50 right of it.
    float arrowRotation;
    engine::Vec2 inflowWater, pourStream;
    bool pourStreamFlipped;
    engine::Vec2 light, pourPoint;
    // Negative tilts the bottle anticlockwise. The left bottle pours from the right of its drawer
    // (209.6 against 143.7) and so tilts left; the right one is the mirror case, 608.5 against
    // 672.7.
    float pourAngle;
    // Where a garment glides to after it has landed at dropTarget.
    engine::Vec2 drumPoint;
};

inline const WasherCase washers[] = {
    {
        .name = "left machine",
        .machine = &WashScene::left,
        .dressFolder = piles::colourDress,
        .pileSlots = &piles::washLeft,
        .machineBody = {226.47888f, 239.99998f},
        .drumOpening = {223.09863f, 222},
        .switches = {321.6903f, 376.00003f},
        .board = {463.6621f, 264.00006f},
        .tap = {223.66205f, 533.9999f},
        .bottlePicture = "washing scene/bottles/color.png",
        .bottleHome = {442.81677f, 416.00003f},
        .drawer = {143.66191f, 374.00003f},
        .openDoor = {343.0984f, 224.00006f},
        .basketBack = {351.54892f, 8.000031f},
        .basketFront = {351.54892f, -23.99997f},
        .dropTarget = {219.29594f, 222.00005f},
        .hintArrow = {173.66205f, 533.9999f},
        .arrowRotation = -90,
        .inflowWater = {223.09854f, 431.99988f},
        .pourStream = {145.91573f, 388.00006f},
        .pourStreamFlipped = true,
        .light = {270.986f, 374},
        .pourPoint = {209.57753f, 406},
        .pourAngle = -90,
        .drumPoint = {223.0986f, 217.99995f},
    },
    {
        .name = "right machine",
        .machine = &WashScene::right,
        .dressFolder = piles::whiteDress,
        .pileSlots = &piles::washRight,
        .machineBody = {755.493f, 239.99998f},
        .drumOpening = {757.1831f, 222},
        .switches = {850.70435f, 376},
        .board = {487.3241f, 263.99997f},
        .tap = {732.3945f, 533.9999f},
        .bottlePicture = "washing scene/bottles/white.png",
        .bottleHome = {549.2957f, 414.00003f},
        .drawer = {672.6758f, 374},
        .openDoor = {873.8026f, 232.00005f},
        .basketBack = {601.6897f, 8.000031f},
        .basketFront = {601.6898f, -23.99997f},
        .dropTarget = {760.1409f, 220.00008f},
        .hintArrow = {782.3945f, 533.9999f},
        .arrowRotation = 90,
        .inflowWater = {730.1408f, 431.99988f},
        .pourStream = {673.23956f, 384.00003f},
        .pourStreamFlipped = false,
        .light = {800.00006f, 374},
        .pourPoint = {608.45056f, 410.00003f},
        .pourAngle = 90,
        .drumPoint = {757.25354f, 218},
    },
};
