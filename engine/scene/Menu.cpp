// Image menu items and the menu whose own touch listener presses them.
#include "engine/scene/Menu.h"

#include "engine/control/SceneControl.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/NodeCreate.h"

namespace engine {

namespace {

// Builds picture buttons and lets one touch at a time press them. Entering the scene gives the
// menu a single listener; a touch that begins on an enabled, visible item makes that item the
// tracked one, moves switch its picture as the finger leaves and returns, and lifting the finger
// inside it runs its callback. The listener and trackedItem fields each own one reference, so code
// that clears either must also release it. A menu reacts only between onEnter and onExit, and
// onExit gives up both.
bool shownWithAncestors(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool pressable(const ImageMenuItem* item) {
    return item->isEnabled() && shownWithAncestors(item);
}

// Mapping the touch back through the node's whole transform chain keeps the test exact for a
// rotated or scaled item, where its bounding box would also take in the empty corners.
bool touchInside(const Node* node, const Touch* touch) {
    const Vec2 local = node->convertToNodeSpace(touch->getLocation());
    return Rect(Vec2(), node->getContentSize()).containsPoint(local);
}

}  // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normalPath, const std::string& selectedPath,
                                     Callback cb) {
    auto* item = new ImageMenuItem;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    item->callback = std::move(cb);
    item->normal = Sprite::create(normalPath);
    item->normal->setAnchorPoint(Vec2());
    item->addChild(item->normal);
    // The normal picture alone sets the touch area, even while a selected picture of another size
    // is showing.
    item->setContentSize(item->normal->getContentSize());
    // With an empty path selectedImage stays null, and selected() and unselected() then record the
    // state without touching the normal picture.
    if (!selectedPath.empty()) {
        item->selectedImage = Sprite::create(selectedPath);
        item->selectedImage->setAnchorPoint(Vec2());
        item->selectedImage->setVisible(false);
        item->addChild(item->selectedImage);
    }
    item->autorelease();
    return item;
}

void ImageMenuItem::setEnabled(bool e) {
    enabled = e;
    if (!enabled) unselected();
}

void ImageMenuItem::selected() {
    isSelectedNow = true;
    if (!selectedImage) return;
    normal->setVisible(false);
    selectedImage->setVisible(true);
}

void ImageMenuItem::unselected() {
    isSelectedNow = false;
    if (!selectedImage) return;
    normal->setVisible(true);
    selectedImage->setVisible(false);
}

void ImageMenuItem::activate() {
    if (!enabled || !callback) return;
    // The callback may drop the item or replace it with another; both stay safe.
    RefPtr<ImageMenuItem> keep(this);
    // Running a copy matters because setCallback, called from inside the callback, would overwrite
    // the very function object being executed.
    Callback run = callback;
    run(this);
}

Menu* Menu::create() {
    return finishCreate(new Menu);
}

Menu* Menu::create(std::initializer_list<ImageMenuItem*> items) {
    Menu* menu = create();
    for (ImageMenuItem* item : items) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    if (!Node::init()) return false;
    // With scale 1 this puts the menu's origin on its parent's: for a width of 960 the anchor
    // offset of 480 is added to x and taken off again. The centre anchor still serves as the pivot
    // for scaling and rotation.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(Vec2());
    setContentSize(SceneControl::instance().getVisibleSize());
    return true;
}

void Menu::addItem(ImageMenuItem* item) {
    if (!item) {
        log("menu: addItem with null; nothing added");
        return;
    }
    addChild(item);
}

ImageMenuItem* Menu::itemForTouch(Touch* touch) const {
    const std::vector<Node*>& items = getChildren();
    // Children come in drawing order, so walking backwards finds the topmost of two overlapping
    // items first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<ImageMenuItem*>(*it);
        if (item && pressable(item) && touchInside(item, touch)) return item;
    }
    return nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    if (listener) return;
    auto* touches = TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* touch, Event*) {
        // A second finger is refused while an item is tracked. Returning false leaves the touch
        // unclaimed.
        if (!enabled || trackedItem || !shownWithAncestors(this)) return false;
        ImageMenuItem* item = itemForTouch(touch);
        if (!item) return false;
        // This reference keeps the item alive if it is removed from the menu before the finger
        // lifts.
        item->retain();
        trackedItem = item;
        item->selected();
        return true;
    };
    touches->onTouchMoved = [this](Touch* touch, Event*) {
        if (!trackedItem) return;
        if (touchInside(trackedItem, touch))
            trackedItem->selected();
        else
            trackedItem->unselected();
    };
    touches->onTouchEnded = [this](Touch* touch, Event*) {
        if (!trackedItem) return;
        RefPtr<Menu> keep(this);
        // Takes over the reference from onTouchBegan and empties trackedItem before the callback
        // runs, so an onExit set off by that callback does not release the item again.
        auto item = RefPtr<ImageMenuItem>::adopt(std::exchange(trackedItem, nullptr));
        item->unselected();
        // The state is tested afresh, since the item may have been disabled or hidden during the
        // touch.
        if (enabled && pressable(item.get()) && touchInside(item.get(), touch)) item->activate();
    };
    touches->onTouchCancelled = [this](Touch*, Event*) {
        if (!trackedItem) return;
        trackedItem->unselected();
        std::exchange(trackedItem, nullptr)->release();
    };
    touches->retain();
    listener = touches;
    SceneControl::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                         this);
}

void Menu::onExit() {
    if (listener) {
        // The listener's lambdas capture this menu, so it is unregistered before the reference
        // goes. Clearing the field lets a later onEnter build a new one.
        SceneControl::instance().getEventDispatcher().removeEventListener(listener);
        std::exchange(listener, nullptr)->release();
    }
    if (trackedItem) {
        trackedItem->unselected();
        std::exchange(trackedItem, nullptr)->release();
    }
    Node::onExit();
}

Menu::~Menu() {
    if (listener) {
        SceneControl::instance().getEventDispatcher().removeEventListener(listener);
        listener->release();
    }
    if (trackedItem) trackedItem->release();
}

}  // namespace engine
