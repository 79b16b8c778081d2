// The coloured folding-rack stage: the colour set hung on the belt's hangers; then on to the
// box packing.
#pragma once
#include "finishing/FoldingRackStage.h"

class PackingScene : public FoldingRackStage {
  public:
    SUDSBURY_STAGE(PackingScene)

    PackingScene() : FoldingRackStage(GarmentSet::Colour, Stage::PackingScene) {}
};
