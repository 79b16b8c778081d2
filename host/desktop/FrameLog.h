// The frame-timing log: per frame the stage, the time spent on input, update, draw and present,
// the draw batches and the resident memory; on only when SUDSBURY_FRAME_LOG names the file.
#pragma once
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace desktop {

class FrameLog : public engine::Renderer {
  public:
    // Null unless the environment asks for a log (or the file cannot be written: one line on
    // stderr).
    static std::unique_ptr<FrameLog> fromEnvironment(engine::Renderer& drawer);
    ~FrameLog() override;
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // Around one frame of the host: before its input, as the engine's frame begins, and once
    // the frame is drawn.
    void frameStarts();
    void engineStarts() { inputDone = Clock::now(); }
    void frameEnds();

    // Times what it forwards to the renderer that draws.
    void beginFrame() override;
    void drawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices, engine::BlendFunc blend) override;
    void endFrame() override;
    void prepare(const engine::Texture& texture) override;
    void drawScene(engine::Scene& scene) override;
    void drawTransition(engine::TransitionKind kind, float progress, engine::Scene* outgoing,
                        engine::Scene* incoming) override;

  private:
    using Clock = std::chrono::steady_clock;
    FrameLog(std::FILE* file, engine::Renderer& drawer);
    long residentKilobytes() const;

    std::FILE* out = nullptr;
    engine::Renderer& drawer;
    long frame = 0;
    Clock::time_point started, inputDone, updated, drawn, presented;
    bool drew = false;
    int statm = -1;
};

// The stage the scene shows (its layer's class), or "-".
std::string stageOf(const engine::Scene* scene);

}  // namespace desktop
