// Image buttons gathered in a menu that claims touches on its enabled, visible items.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class Touch;
class EventListener;

class ImageMenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // Anchored at its centre. A null callback is allowed (the item does nothing).
    static ImageMenuItem* create(const std::string& normalPath, const std::string& selectedPath,
                                 Callback callback);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    // Shows the selected picture while a finger is down on the item.
    void selected();
    void unselected();
    bool isSelected() const { return isSelectedNow; }
    void activate();  // calls the callback with this item as sender
    void setCallback(Callback cb) { callback = std::move(cb); }
    Sprite* getNormalImage() const { return normal; }
    Sprite* getSelectedImage() const { return selectedImage; }
    // The item's rectangle in its parent's space (its bounding box).
    Rect rect() const { return getBoundingBox(); }
    const char* className() const override { return "ImageMenuItem"; }

protected:
    ImageMenuItem() = default;

private:
    Sprite* normal = nullptr;
    Sprite* selectedImage = nullptr;
    Callback callback;
    bool enabled = true;
    bool isSelectedNow = false;
};

class Menu : public Node {
public:
    // Placed at (0, 0), full visible size, ignoring its anchor; items keep their positions.
    static Menu* create();
    static Menu* create(std::initializer_list<ImageMenuItem*> items);
    bool init() override;
    void addItem(ImageMenuItem* item);
    void setEnabled(bool e) { enabled = e; }
    bool isEnabled() const { return enabled; }
    void onEnter() override;
    void onExit() override;
    const char* className() const override { return "Menu"; }
    ~Menu() override;

protected:
    Menu() = default;

private:
    ImageMenuItem* itemForTouch(Touch* touch) const;

    EventListener* listener = nullptr;
    ImageMenuItem* trackedItem = nullptr;
    bool enabled = true;
};

}  // namespace engine
