// The garments' rack pictures: how a folded garment looks hanging, on the rack and on the belt.
#pragma once
#include "laundry/Garment.h"

class RackCloth {
  public:
    // Garment n (1..12) of the set; the coloured garment 7's file has a bracket before ".png".
    static const char* picture(GarmentSet set, int n);
};
