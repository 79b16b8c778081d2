// The coloured clothes-line stage: the colour set hung out, dried and taken in; its next button
// opens the loading scene's ironing chapter.
#pragma once
#include "laundry/ClothesLineStage.h"

class ClothesDryScene : public ClothesLineStage {
  public:
    SUDSBURY_STAGE(ClothesDryScene)

    ClothesDryScene() : ClothesLineStage(GarmentSet::Colour, Stage::ClothesDryScene) {}
};
