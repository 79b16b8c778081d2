// The scene-graph node: transform, drawing order, children, actions and timers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
public:
    static Node* create();  // autoreleased; null only if init fails
    ~Node() override;

    // Set-up step run by create(); subclasses call the base first.
    virtual bool init();

    // Transform. Rotation is in degrees, clockwise positive.
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchorPoint; }
    // Scene and Layer ignore the anchor for position: their origin sits at their position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float getScale() const { return scaleX; }  // the x scale
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    void setRotation(float degrees);
    float getRotation() const { return rotation; }

    // Opacity 0..255; it cascades: a child is drawn at its own opacity times its parent's.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity; }
    std::uint8_t getDisplayedOpacity() const;
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible; }

    // Drawing order among siblings: lower first; equal z keeps insertion order; negative z is
    // drawn before the parent itself.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder; }
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }
    void setName(std::string n) { name = std::move(n); }
    const std::string& getName() const { return name; }

    // Tree. A parent holds one reference to each child.
    void addChild(Node* child);  // keeps the child's own z order
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // cleanup stops the node's actions and timers and removes its listeners (recursively);
    // without cleanup the node can be added elsewhere and keeps running there.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent; }
    // Children in drawing order.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    // Transforms and spaces. Node space has its origin at the content's bottom-left corner.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The axis-aligned box of the content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // Actions (run by the scene control's action manager; paused until the node is running).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t getNumberOfRunningActions() const;

    // Timers (run by the scene control's scheduler; paused until the node is running).
    // A timer is known by its key; scheduling an existing key changes its interval.
    // repeat: extra firings after the first (-1 = forever); delay before the first firing.
    void schedule(std::function<void(float)> callback, float interval, std::string key);
    void schedule(std::function<void(float)> callback, float interval, int repeat, float delay,
                  std::string key);
    void scheduleOnce(std::function<void(float)> callback, float delay, std::string key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Per-frame update: calls update(dt) every frame while switched on.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // Lifecycle, driven by the scene control.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running; }
    // Pauses or resumes this node's actions, timers and listeners.
    void pause();
    void resume();
    // True until the node is entered, and after pause() or onExit().
    bool isPaused() const { return paused; }

    // Drawing: visit walks the tree in drawing order; draw paints this node alone.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld,
                       std::uint8_t parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld,
                      std::uint8_t displayedOpacity);
    // A short class name for dumps and logs ("Node", "Sprite", ...).
    virtual const char* className() const { return "Node"; }

protected:
    Node();

private:
    void sortChildrenIfNeeded() const;
    void detachChild(Node* child, bool cleanup);

    Vec2 position;
    Vec2 anchorPoint;
    Size contentSize;
    float scaleX = 1, scaleY = 1, rotation = 0;
    std::uint8_t opacity = 255;
    bool visible = true;
    bool ignoreAnchor = false;
    bool running = false;
    bool paused = true;
    int localZOrder = 0;
    std::uint32_t orderOfArrival = 0;
    int tag = -1;
    std::string name;
    Node* parent = nullptr;
    mutable std::vector<Node*> children;
    mutable bool childrenDirty = false;
    mutable bool transformDirty = true;
    mutable AffineTransform cachedToParent;
};

}  // namespace engine
