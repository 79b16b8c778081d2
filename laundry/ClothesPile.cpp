// Building a clothes pile and the top-first rule for taking from it.
#include "laundry/ClothesPile.h"

#include "shell/Picture.h"

// Builds a pile of twelve garment sprites from a slot table and decides which may be taken next.
// build adds them in index order at one z, so index 11 comes last, on top. mayTake holds no state
// and reads the flags its caller keeps.
const PileSlots ClothesPile::washLeftSlots{{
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

// The left slots moved 255 or 259 to the right, at the same heights.
const PileSlots ClothesPile::washRightSlots{{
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

GarmentSprites ClothesPile::build(engine::Node* parent, GarmentSet set, const PileSlots& slots,
                                  int z) {
    GarmentSprites garments{};
    for (int i = 0; i < Garment::count; ++i) {
        engine::Sprite* garment = placePicture(parent, Garment::dressPicture(set, i + 1),
                                               slots[static_cast<std::size_t>(i)], z);
        garment->setScale(0.5f);
        garment->setRotation(Garment::pileTilt(i));
        garments[static_cast<std::size_t>(i)] = garment;
    }
    return garments;
}

// Index 11 has nothing above it, so topOpen decides; an i of -1 or 12 gives false. placed[i]
// itself is not looked at, so a caller has to test that.
bool ClothesPile::mayTake(std::span<const bool, Garment::count> placed, int i, bool topOpen) {
    if (i == Garment::count - 1) return topOpen;
    return i >= 0 && i < Garment::count - 1 && placed[static_cast<std::size_t>(i) + 1];
}
