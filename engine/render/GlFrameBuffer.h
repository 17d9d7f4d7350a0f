#pragma once
// GlFrameBuffer: an explicitly formatted draw target, RGBA8 colour + 24-bit depth.
// With samples > 1 it draws multisampled and resolves into a plain colour texture, which
// is what is read back and shown: the pixels do not depend on the window's own format.

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

namespace engine {

class GlFrameBuffer {
  public:
    GlFrameBuffer(glm::ivec2 size, int samples);
    ~GlFrameBuffer();
    GlFrameBuffer(const GlFrameBuffer&) = delete;
    GlFrameBuffer& operator=(const GlFrameBuffer&) = delete;

    bool complete() const { return complete_; }
    glm::ivec2 size() const { return size_; }
    int samples() const { return samples_; }
    /// Binds the buffer drawing goes into.
    void BindForDrawing() const;
    /// Resolves the multisampled pixels (if any) and binds the result for reading.
    void BindResolvedForReading() const;

  private:
    glm::ivec2 size_;
    int samples_;
    GLuint drawFbo_ = 0;
    GLuint resolveFbo_ = 0;
    GLuint colorBuffer_ = 0;  ///< multisampled renderbuffer
    GLuint depthBuffer_ = 0;
    GLuint colorTexture_ = 0;
    bool complete_ = false;
};

}  // namespace engine
