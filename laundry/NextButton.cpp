// The next button and its menu.
#include "laundry/NextButton.h"

#include "engine/actions/Action.h"

// Builds a next button that pulses from the start, even while hidden, by swapping a wide and a
// tall stretch every second.
engine::ImageMenuItem* NextButton::build(engine::Node* layer,
                                         engine::ImageMenuItem::Callback onPress,
                                         const std::string& picturePath) {
    auto* button = engine::ImageMenuItem::create(picturePath, picturePath, std::move(onPress));
    button->setPosition(908.1691f, 531.9999f);
    button->setScale(1.3f);
    button->setVisible(false);
    button->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(1, 1.4f, 1.2f),
        engine::ScaleTo::create(1, 1.2f, 1.4f),
    })));
    auto* menu = engine::Menu::create({button});
    // With the menu at the origin, the button's position is also its position in the layer.
    menu->setPosition(0, 0);
    layer->addChild(menu, 20);
    return button;
}
