// Garment pictures and the pile tilt.
#include "laundry/Garment.h"

#include <array>

namespace {

// Turns a garment's set and number into its picture path, and its index into a pile tilt.
constexpr std::array<float, Garment::count> tilts{0,  0,    -50, 40,  100, -10,
                                                  10, -100, -20, -50, 40,  100};

}  // namespace

std::string Garment::dressPicture(GarmentSet set, int n) {
    const char* folder =
        set == GarmentSet::Colour ? "washing scene/color dress/" : "washing scene/white dress/";
    return folder + std::to_string(n) + ".png";
}

// Number 3 is index 2 and lies at -50; an index outside 0..11 gets 0.
float Garment::pileTilt(int i) {
    return i >= 0 && i < count ? tilts[static_cast<std::size_t>(i)] : 0.0f;
}
