// The white folding-rack stage: the white set hung on the belt's hangers; then on to the
// coloured folding rack.
#pragma once
#include "finishing/FoldingRackStage.h"

class Packing2Scene : public FoldingRackStage {
  public:
    SUDSBURY_STAGE(Packing2Scene)

    Packing2Scene() : FoldingRackStage(GarmentSet::White, Stage::Packing2Scene) {}
};
