// The rack pictures of both sets, written out because one name breaks the numbering.
#include "finishing/RackCloth.h"

namespace {

// Each garment set has its own table of picture paths in garment order, and picture() turns a
// garment number into an index into one of them. The paths are string literals, so callers may
// keep the returned pointer and must not free it.
constexpr const char* colourPictures[Garment::count] = {
    "paking scene/rack cloth/1.png",  "paking scene/rack cloth/2.png",
    "paking scene/rack cloth/3.png",  "paking scene/rack cloth/4.png",
    "paking scene/rack cloth/5.png",  "paking scene/rack cloth/6.png",
    "paking scene/rack cloth/7].png", "paking scene/rack cloth/8.png",
    "paking scene/rack cloth/9.png",  "paking scene/rack cloth/10.png",
    "paking scene/rack cloth/11.png", "paking scene/rack cloth/12.png",
};

constexpr const char* whitePictures[Garment::count] = {
    "rack white cloth/1.png",  "rack white cloth/2.png",  "rack white cloth/3.png",
    "rack white cloth/4.png",  "rack white cloth/5.png",  "rack white cloth/6.png",
    "rack white cloth/7.png",  "rack white cloth/8.png",  "rack white cloth/9.png",
    "rack white cloth/10.png", "rack white cloth/11.png", "rack white cloth/12.png",
};

}  // namespace

const char* RackCloth::picture(GarmentSet set, int n) {
    // Numbers outside 1 to the count get an empty string, never null or a read past the table.
    if (n < 1 || n > Garment::count) return "";
    // White with n = 3 reads index 2, "rack white cloth/3.png".
    return (set == GarmentSet::Colour ? colourPictures : whitePictures)[n - 1];
}
