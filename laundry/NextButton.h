// The pulsing next button, hidden until its stage is done, alone in a menu at z 20.
//
//   nextButton = NextButton::build(this, [this](engine::Ref* s) { menuNextBack(s); });
//   ...when the stage is done: nextButton->setVisible(true);
#pragma once
#include <string>

#include "engine/scene/Menu.h"

class NextButton {
  public:
    static constexpr const char* picture = "button/next.png";

    // The item (picture as normal and selected image) at (908.1691, 531.9999), scale 1.3,
    // hidden, pulsing; its menu is added to layer. The callback gets the item as sender.
    static engine::ImageMenuItem* build(engine::Node* layer,
                                        engine::ImageMenuItem::Callback onPress,
                                        const std::string& picturePath = picture);
};
