// A decoded picture: straight-alpha RGBA pixels kept in memory, drawn by any renderer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture : public Ref {
  public:
    // Autoreleased. pixels holds width * height * 4 bytes, rows top to bottom.
    static Texture* create(int width, int height, std::vector<std::uint8_t> pixels,
                           std::string sourcePath = {});
    ~Texture() override;

    int width() const { return w; }
    int height() const { return h; }
    Size contentSize() const { return Size(float(w), float(h)); }
    // Empty once dropped (below).
    const std::vector<std::uint8_t>& pixels() const { return rgba; }

    // Lets the pixels go as soon as a renderer holds its own copy, for pictures nothing reads
    // afterwards; another renderer cannot draw the texture then.
    void setDropPixelsOnceUploaded(bool on) { dropOnceUploaded = on; }
    bool pixelsDropped() const { return dropped; }
    // Told by a renderer that has copied the pixels.
    void pixelsUploaded() const;
    const std::string& sourcePath() const { return path; }

    // A renderer keeps its own copy of the picture (a GPU or surface texture) here; it is given
    // back through the release function when the texture dies.
    void* rendererHandle() const { return handle; }
    void setRendererHandle(void* h, void (*releaseFn)(void*)) const;

  private:
    Texture() = default;
    int w = 0, h = 0;
    mutable std::vector<std::uint8_t> rgba;  // a renderer's copy may replace it, see above
    std::string path;
    bool dropOnceUploaded = false;
    mutable bool dropped = false;
    mutable void* handle = nullptr;
    mutable void (*releaseHandle)(void*) = nullptr;
};

}  // namespace engine
