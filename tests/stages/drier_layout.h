// Where the parts of each dryer stand, typed as the stage should have them; the dryer stage's
// tests share them.
//
//   const DryerCase& c = dryerCase(GetParam());
//   drag(c.drumPoint, c.basketBack);
#pragma once
#include "tests/stages/drier_driver.h"
#include "tests/stages/laundry_layout.h"

// Holds one row of expected places, picture folder and pile slots for each dryer, so that a test
// run for both sides can pick its row with dryerCase and compare the stage with it. The rows must
// stay left first, right second, because dryerCase turns the side into an index. Adding a field
// means filling it in both rows.
struct DryerCase {
    const char* name;
    const char* dressFolder;
    // Indexed from 0, so garment 12 has its slot at (*pileSlots)[11].
    const piles::Points* pileSlots;
    // dropTarget is what a garment must meet to go in; drumPoint is where it then comes to rest,
    // for the left dryer 3.8 units further right and 4 lower.
    engine::Vec2 machineBody, drumOpening, doorWindow, openDoor, switches, basketBack, basketFront,
        dropTarget, drumPoint, light;
};

inline const DryerCase dryerCases[] = {
    {
        .name = "left dryer",
        .dressFolder = piles::colourDress,
        .pileSlots = &piles::washLeft,
        .machineBody = {376.90143f, 243.99991f},
        .drumOpening = {420.8451f, 228},
        .doorWindow = {420.84506f, 227.99998f},
        .openDoor = {544.2253f, 234.00002f},
        .switches = {524.5072f, 396.00003f},
        .basketBack = {351.54892f, 8.000031f},
        .basketFront = {351.54892f, -23.99997f},
        .dropTarget = {420.4227f, 232.00005f},
        .drumPoint = {424.22534f, 227.99998f},
        .light = {463.66205f, 382},
    },
    {
        .name = "right dryer",
        .dressFolder = piles::whiteDress,
        .pileSlots = &piles::washRight,
        .machineBody = {740.28174f, 243},
        .drumOpening = {797.7465f, 230},
        .doorWindow = {797.74646f, 229.99998f},
        .openDoor = {924.5069f, 239.99998f},
        .switches = {889.5776f, 393.99997f},
        .basketBack = {601.6897f, 8.000031f},
        .basketFront = {601.6898f, -23.99997f},
        .dropTarget = {800.7044f, 234.00005f},
        .drumPoint = {796.05634f, 227.99991f},
        .light = {830.42267f, 380},
    },
};

inline const DryerCase& dryerCase(DryerSide side) {
    return dryerCases[side == DryerSide::Left ? 0 : 1];
}
