/*
 * Builds an offscreen draw target and switches GL's bindings between drawing into it and reading
 * from it. Without multisampling the colour texture is attached to the draw buffer directly. With
 * it, drawing goes to a multisampled renderbuffer, and BindResolvedForReading blits that into the
 * texture through a second frame buffer. Construction, binding and destruction all need a current
 * GL context.
 */
#include "engine/render/GlFrameBuffer.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
GLuint MakeColorTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Checks whichever frame buffer is bound, so it must come after the attachments are made.
bool Complete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    Log::Error("GL frame buffer ({}) is incomplete: status 0x{:x}", what, status);
    return false;
}
}  // namespace

// A request for 1 sample or fewer is stored as 0, which the rest of the class reads as no
// multisampling.
GlFrameBuffer::GlFrameBuffer(glm::ivec2 size, int samples)
    : size_(size), samples_(samples > 1 ? samples : 0) {
    colorTexture_ = MakeColorTexture(size);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // Zero samples gives plain storage. Depth and colour must have the same sample count, or the
    // draw buffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x,
                                     size.y);

    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    if (samples_) {
        glGenRenderbuffers(1, &colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorBuffer_);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_,
                               0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    complete_ = Complete("draw");
    if (samples_) {
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_,
                               0);
        // Both buffers must pass: a failed draw buffer is not overruled by a good resolve buffer.
        complete_ = complete_ && Complete("resolve");
    }
}

GlFrameBuffer::~GlFrameBuffer() {
    glDeleteFramebuffers(1, &drawFbo_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteTextures(1, &colorTexture_);
}

void GlFrameBuffer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
}

void GlFrameBuffer::BindResolvedForReading() const {
    if (samples_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        // A blit that resolves samples needs equal source and destination rectangles, so any
        // scaling has to happen in a later blit.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // The draw binding stays on the resolve buffer, so a caller must bind its own target
        // before drawing again.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    }
}

}  // namespace engine
