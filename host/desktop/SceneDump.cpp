// Scene-tree JSON with nlohmann-json.
#include "host/desktop/SceneDump.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace desktop {

namespace {

// Turns a live scene tree into JSON and writes it to a file. writeDump serialises what dumpScene
// returns, dumpScene adds the stage name and passes the scene to dumpNode, and dumpNode calls
// itself for each child, so the output nests as the tree does. Ordered JSON keeps keys as they are
// inserted, so the order of the assignments is the order in the file.
nlohmann::ordered_json rect(const engine::Rect& r) {
    return {
        {"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}};
}

// The content rectangle carried into world space through every ancestor.
engine::Rect worldBox(const engine::Node& node) {
    engine::Size size = node.getContentSize();
    return node.getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

}  // namespace

nlohmann::ordered_json dumpNode(const engine::Node& node) {
    nlohmann::ordered_json j;
    j["class"] = node.className();
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        j["picture"] = sprite->getPicturePath();
    j["position"] = {{"x", node.getPositionX()}, {"y", node.getPositionY()}};
    j["box"] = rect(worldBox(node));
    j["visible"] = node.isVisible();
    j["opacity"] = node.getOpacity();
    j["z"] = node.getLocalZOrder();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const engine::Node* child : node.getChildren()) children.push_back(dumpNode(*child));
    j["children"] = std::move(children);
    return j;
}

nlohmann::ordered_json dumpScene(const engine::Scene* scene) {
    nlohmann::ordered_json j;
    // Both keys are set to null first, so they are present even without a scene.
    j["stage"] = nullptr;
    j["scene"] = nullptr;
    if (!scene) return j;
    // The stage is the first direct child that is a Layer; deeper layers are not looked at.
    for (const engine::Node* child : scene->getChildren())
        if (dynamic_cast<const engine::Layer*>(child)) {
            j["stage"] = child->className();
            break;
        }
    j["scene"] = dumpNode(*scene);
    return j;
}

bool writeDump(const engine::Scene* scene, const std::string& path) {
    std::ofstream out(path);
    out << dumpScene(scene).dump(2) << '\n';
    // A file that failed to open leaves the stream in a failed state, so this test covers that
    // too.
    if (!out) {
        engine::log("host: cannot write the dump '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace desktop
