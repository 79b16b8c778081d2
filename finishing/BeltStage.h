// The base of the stages played on the conveyor belt, the folding racks and the box packing:
// the belt, its operations under the stages' own names, and its scroll as the per-frame update.
#pragma once
#include "finishing/ConveyorBelt.h"
#include "shell/StageLayer.h"

class BeltStage : public StageLayer {
  public:
    void RunParalaxing() { belt.RunParalaxing(this); }
    void startBar() { belt.startBar(); }
    void stopBelt() { belt.stopBelt(); }
    // The belt's scroll step; the frame time is not used.
    void update(float) override { belt.scrollStep(); }

    ConveyorBelt belt;
};
