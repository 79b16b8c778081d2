// The white clothes-line stage: the white set hung out, dried and taken in; then on to the
// coloured clothes line.
#pragma once
#include "laundry/ClothesLineStage.h"

class ClotheswhiteDryScene : public ClothesLineStage {
  public:
    SUDSBURY_STAGE(ClotheswhiteDryScene)

    ClotheswhiteDryScene() : ClothesLineStage(GarmentSet::White, Stage::ClotheswhiteDryScene) {}
};
