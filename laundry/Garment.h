// One piece of laundry: its set, its number 1..12 and the pictures and tilt every stage shares.
#pragma once
#include <string>

enum class GarmentSet { Colour, White };

class Garment {
  public:
    static constexpr int count = 12;

    // "washing scene/color dress/n.png" or "washing scene/white dress/n.png", n = 1..12.
    static std::string dressPicture(GarmentSet set, int n);
    // The tilt a garment lies at in a pile (and the title scene's tumbling start), by index
    // i = n - 1; degrees, clockwise positive.
    static float pileTilt(int i);
};
