// The four customers of the street stages as they should stand, typed once for the tests of
// both stages. Numbered 1 to 4 like the stages' customers: customerRows[k - 1].
#pragma once
#include "engine/core/Math.h"

struct CustomerRow {
    const char* pictures[2];  // picture 1, picture 2
    engine::Vec2 at;          // on the street
    const char* boxPicture;
    engine::Vec2 boxHome;  // on the street
    engine::Vec2 arrowAt;  // 50 above the box
    float streetX;         // the street's x while the van stands here
};

inline constexpr CustomerRow customerRows[] = {
    {{"characters/character1/boy1.png", "characters/character1/boy2.png"},
     {147.60538f, 307.99994f},
     "close boxes/1.png",
     {59.71817f, 409.9999f},
     {59.71817f, 459.9999f},
     958.3098f},
    {{"characters/character2/boy1.png", "characters/character2/boy2.png"},
     {950.42224f, 265.99997f},
     "close boxes/2.png",
     {876.05615f, 346},
     {876.05615f, 396},
     135.49338f},
    {{"characters/character3/girl1.png", "characters/character3/girl2.png"},
     {2324.507f, 273.99997f},
     "close boxes/3.png",
     {2234.9302f, 343.99994f},
     {2234.9302f, 393.99994f},
     -1231.8298f},
    {{"characters/character4/boy1.png", "characters/character4/boy2.png"},
     {2993.5215f, 281.99994f},
     "close boxes/4.png",
     {2917.7463f, 380.00006f},
     {2917.7463f, 430.00006f},
     -1904.5068f},
};

// Where the street and the van stand on the layer at the start of both stages.
inline constexpr engine::Vec2 streetStart{958.3098f, 326.00003f};
inline constexpr engine::Vec2 vanStart{30.380096f, 195.99997f};
// The van after its 3-s drive-in, 500 to the right.
inline constexpr float vanStopX = 530.3801f;
