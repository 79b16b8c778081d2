// The drifting clouds: pictures, paths and the endless drift.
#include "laundry/DriftingClouds.h"

#include "engine/actions/Action.h"
#include "shell/Picture.h"

// Sends three clouds across the sky forever: each starts at its own point, glides to the far
// point, jumps to its restart point and repeats.
const DriftingClouds::Path DriftingClouds::paths[count] = {
    {"last scene/clouds/1.png", {-50.87326f, 592}, {1600.8733f, 592}, {-100.87326f, 592}},
    {"last scene/clouds/2.png", {-250.9155f, 570}, {1400.9155f, 570}, {-250.9155f, 570}},
    {"last scene/clouds/3.png", {-300.7887f, 580}, {1200.7887f, 580}, {-400.9155f, 570}},
};

DriftingClouds DriftingClouds::build(engine::Node* layer, int z) {
    engine::Sprite* sprites[count]{};
    for (int i = 0; i < count; ++i) {
        sprites[i] = placePicture(layer, paths[i].picture, paths[i].start, z);
        sprites[i]->setScale(scale);
    }
    for (int i = 0; i < count; ++i) {
        // The zero-second move is the jump back. Cloud 1 covers about 1652 units in its first 50 s
        // pass and about 1702 in later ones, since it restarts 50 further left.
        sprites[i]->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveTo::create(passSeconds, paths[i].far),
            engine::MoveTo::create(0, paths[i].restart),
        })));
    }
    return {sprites[0], sprites[1], sprites[2]};
}
