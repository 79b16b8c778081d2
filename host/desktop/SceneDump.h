// The scene tree as JSON, for tests and for people looking at a run.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace desktop {

// class, stage (the running layer's class), picture, position, world bounding box, visible,
// opacity, z order and children, for the node and everything under it.
nlohmann::ordered_json dumpNode(const engine::Node& node);
// The running scene (null when there is none), with the stage it shows.
nlohmann::ordered_json dumpScene(const engine::Scene* scene);
bool writeDump(const engine::Scene* scene, const std::string& path);

}  // namespace desktop
