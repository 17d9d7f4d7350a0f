// GlesDevice.cpp — sections:
//   helpers · lifetime · frame and passes · uploads · state and uniforms · meshes · UI · present

#include "engine/render/GlesDevice.h"

#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GlFrameBuffer.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiDrawList.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {

namespace {
// Must match the location of a_model in kMeshVertex; 0 to 4 belong to the mesh's own vertices.
constexpr GLuint kInstanceAttribute = 5;  // a_model (5..8), a_instColor, a_instColor2, a_instParams

// ---- helpers ----------------------------------------------------------------------------

void VertexAttribute(GLuint index, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // GL records the buffer bound to GL_ARRAY_BUFFER in the bound vertex array, so callers bind
    // both first. The pointer argument is really a byte offset into that buffer.
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// A mat4 attribute takes four vec4 slots, so the model matrix fills 5 to 8 and the colours and
// params follow at 9, 10 and 11. The columns are read from offset 0, so the matrix must stay the
// first member of InstanceData.
void InstanceAttributes(GLuint buffer) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    for (GLuint i = 0; i < 4; ++i)
        VertexAttribute(kInstanceAttribute + i, 4, stride, sizeof(glm::vec4) * i);
    VertexAttribute(kInstanceAttribute + 4, 4, stride, offsetof(InstanceData, color));
    VertexAttribute(kInstanceAttribute + 5, 4, stride, offsetof(InstanceData, color2));
    VertexAttribute(kInstanceAttribute + 6, 4, stride, offsetof(InstanceData, params));
    // A divisor of 1 advances these attributes once per instance instead of once per vertex.
    for (GLuint i = 0; i < 7; ++i) glVertexAttribDivisor(kInstanceAttribute + i, 1);
}

/// Grows `buffer` when needed, else orphans it, then copies `bytes` in.
void Stream(GLenum kind, GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(kind, buffer);
    if (bytes > capacity) {
        // At least doubling keeps a slowly growing stream from reallocating at each step: with
        // 1000 bytes held, 1200 makes it 2000 and 5000 makes it 5000. The old contents are
        // dropped, and the copy below rewrites the buffer from its start.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(kind, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(kind, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Swaps rows from the outside in: with 5 rows, 0 trades with 4 and 1 with 3, and the middle row
// stays. `rgba` must hold width * height * 4 bytes.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &rgba[y * row];
        uint8_t* b = &rgba[(height - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
}
}  // namespace

// ---- lifetime ---------------------------------------------------------------------------

std::unique_ptr<GlesDevice> GlesDevice::Create(const GlesSettings& settings) {
    // The GL calls below need a current context, so the window is opened first.
    std::unique_ptr<GlWindow> window = GlWindow::Open(settings.window);
    if (!window) return nullptr;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        Log::Error("GL device: the context answers no GL version; drawing nothing");
        return nullptr;
    }
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Asking for 8 samples where the driver offers 4 gives 4. GlFrameBuffer takes 1 or less as no
    // multisampling, which the log shows as 1x.
    int samples = std::min(settings.samples, static_cast<int>(maxSamples));
    Log::Info("GL device: {} on {}, {}x multisampling", version,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), std::max(samples, 1));
    std::unique_ptr<GlesDevice> device(new GlesDevice(std::move(window), samples));
    return device;
}

GlesDevice::GlesDevice(std::unique_ptr<GlWindow> window, int samples)
    : window_(std::move(window)), samples_(samples) {
    CreateSharedObjects();
}

// Members are destroyed after this body, so window_ and its context still exist for the deletes
// here. The programs and frame buffers are dropped by hand for the same reason: their own
// destructors call GL.
GlesDevice::~GlesDevice() {
    for (auto& [id, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
    }
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.texture);
    programs_.clear();
    targets_.clear();
    screen_.reset();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &uiVao_);
    glDeleteBuffers(1, &uiVbo_);
    glDeleteBuffers(1, &uiIbo_);
}

void GlesDevice::CreateSharedObjects() {
    // Stands in for a missing texture: multiplying by white leaves the vertex colour unchanged.
    white_ = Texture::Solid(glm::vec4(1.0f));
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // The index buffer binding is part of the vertex array, so binding uiVao_ in DrawUi brings it
    // back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // The locations follow kUiVertex: position 0, mode 1, uv 2, colour 3, shape 4.
    VertexAttribute(0, 2, stride, offsetof(UiVertex, position));
    VertexAttribute(2, 2, stride, offsetof(UiVertex, uv));
    VertexAttribute(3, 4, stride, offsetof(UiVertex, color));
    VertexAttribute(4, 4, stride, offsetof(UiVertex, shape));
    VertexAttribute(1, 1, stride, offsetof(UiVertex, mode));
    glBindVertexArray(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // the glyph atlas has one byte per pixel
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// Frees the GL side of objects whose ids were queued for release. The search stops at the first
// map that holds the id, so a mesh, a texture and a render texture must not share one. An id that
// was never uploaded matches nothing and passes through without effect.
void GlesDevice::ReleasePending() {
    for (uint64_t id : GpuReleaseQueue::Take()) {
        if (auto m = meshes_.find(id); m != meshes_.end()) {
            glDeleteVertexArrays(1, &m->second.vao);
            glDeleteBuffers(1, &m->second.vbo);
            glDeleteBuffers(1, &m->second.ibo);
            meshes_.erase(m);
        } else if (auto t = textures_.find(id); t != textures_.end()) {
            glDeleteTextures(1, &t->second.texture);
            textures_.erase(t);
        } else {
            targets_.erase(id);
        }
    }
}

// ---- frame and passes -------------------------------------------------------------------

void GlesDevice::BeginFrame(glm::ivec2 screenSize) {
    // Releases happen before the frame's first draw, so nothing is freed between the passes that
    // use it.
    ReleasePending();
    StartStats();
    // GL refuses storage with a zero side, so a collapsed screen still gets one pixel.
    screenSize = glm::max(screenSize, glm::ivec2(1));
    // The buffer is kept while the size holds. A new size builds a new one, and the old picture
    // goes with it.
    if (!screen_ || screen_->size() != screenSize)
        screen_ = std::make_unique<GlFrameBuffer>(screenSize, samples_);
}

// A null target means the screen, which must already exist. A render texture gets its frame buffer
// on first use and keeps it under its id until that id is released.
GlFrameBuffer& GlesDevice::TargetFor(const RenderTexture* target) {
    if (!target) return *screen_;
    auto& slot = targets_[target->id()];
    if (!slot)
        slot = std::make_unique<GlFrameBuffer>(glm::ivec2(target->width(), target->height()),
                                               samples_);
    return *slot;
}

void GlesDevice::BeginPass(const PassSetup& pass) {
    // A pass begun before any frame still needs a screen buffer for TargetFor to return.
    if (!screen_) BeginFrame({1, 1});
    TargetFor(pass.target).BindForDrawing();
    // DrawUi places its clip rectangles relative to this viewport and restores the scissor to it.
    passViewport_ = pass.viewport;
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
    // glClear ignores the viewport but obeys the scissor. Without it, a camera covering part of
    // the target would clear the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
    GLbitfield mask = 0;
    if (pass.clearColor) {
        glClearColor(pass.color.r, pass.color.g, pass.color.b, pass.color.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearDepth) {
        // glClear also obeys the depth mask, which the last draw may have turned off; the UI does
        // so.
        glDepthMask(GL_TRUE);
        glClearDepthf(1.0f);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) glClear(mask);
}

// ---- uploads ----------------------------------------------------------------------------

GlesDevice::GpuMesh& GlesDevice::Upload(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.id()];
    // The attribute layout is recorded once, on the mesh's first upload; later uploads replace
    // only the buffers' contents.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        VertexAttribute(0, 3, stride, offsetof(MeshVertex, position));
        VertexAttribute(1, 3, stride, offsetof(MeshVertex, normal));
        VertexAttribute(2, 2, stride, offsetof(MeshVertex, uv));
        VertexAttribute(3, 4, stride, offsetof(MeshVertex, color));
        VertexAttribute(4, 4, stride, offsetof(MeshVertex, extra));
        // Each mesh's vertex array points at the one shared instance buffer. That holds because
        // Stream changes the buffer's storage but never its name.
        InstanceAttributes(instanceBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    }
    // Bound before the index upload, since the GL_ELEMENT_ARRAY_BUFFER binding belongs to the
    // vertex array: with another one bound, the upload would land in the wrong mesh. It stays
    // bound on return, which DrawMesh needs.
    glBindVertexArray(gpu.vao);
    if (gpu.version != mesh.version()) {
        const auto& v = mesh.vertices();
        const auto& i = mesh.indices();
        // Dynamic meshes reuse and grow their storage; the others get a buffer of the exact size
        // at each change.
        if (mesh.dynamic) {
            Stream(GL_ARRAY_BUFFER, gpu.vbo, gpu.vertexBytes, v.data(),
                   v.size() * sizeof(MeshVertex));
            Stream(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo, gpu.indexBytes, i.data(),
                   i.size() * sizeof(uint32_t));
        } else {
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)),
                         v.data(), GL_STATIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(i.size() * sizeof(uint32_t)), i.data(),
                         GL_STATIC_DRAW);
        }
        gpu.version = mesh.version();
    }
    return gpu;
}

// Returns the GL texture with its pixels up to date and leaves it bound on the active unit, so
// callers select the unit first.
GLuint GlesDevice::Upload(const Texture* texture) {
    if (!texture) texture = white_.get();
    GpuTexture& gpu = textures_[texture->id()];
    const bool rgba = texture->format() == TextureFormat::Rgba8;
    const GLenum format = rgba ? GL_RGBA : GL_RED;
    if (!gpu.texture) {
        glGenTextures(1, &gpu.texture);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        // This storage is immutable: size and format are fixed from here on. Filter and wrap are
        // also read only at this point, so they have to be set before the first upload.
        glTexStorage2D(GL_TEXTURE_2D, 1, rgba ? GL_RGBA8 : GL_R8, texture->width(),
                       texture->height());
        GLint filter = texture->linearFilter ? GL_LINEAR : GL_NEAREST;
        GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Version 0 marks a GL texture without pixels and selects the full rectangle below. The
        // texture's own version must differ from 0 for that first upload to happen.
        gpu.version = 0;
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
    }
    if (gpu.version != texture->version()) {
        // Only the changed rectangle goes up: the glyph atlas grows a glyph at a time.
        glm::ivec4 r = gpu.version == 0 ? glm::ivec4(0, 0, texture->width(), texture->height())
                                        : texture->dirtyRect();
        if (r.z > 0 && r.w > 0) {
            // `pixels()` is the full image, so GL is told its row length and where the rectangle
            // starts. For (10, 20, 8, 8) in a 512 wide atlas, reading begins at pixel 20 * 512 +
            // 10 = 10250 and steps 512 per row.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, texture->width());
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
            glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.z, r.w, format, GL_UNSIGNED_BYTE,
                            texture->pixels().data());
            // These settings belong to the context, not the texture, and would skew the next
            // upload if left on.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        }
        // Cleared only after dirtyRect has been read and sent, or the change would never reach GL.
        texture->ClearDirty();
        gpu.version = texture->version();
    }
    return gpu.texture;
}

// ---- state and uniforms -----------------------------------------------------------------

GlProgram* GlesDevice::Program(const Shader* shader) {
    auto& slot = programs_[shader->id()];
    if (!slot) slot = std::make_unique<GlProgram>(*shader);  // compiled once, failed or not
    // Callers skip the draw on null. The failed program stays in its slot, so its error is logged
    // once and not every frame.
    return slot->valid() ? slot.get() : nullptr;
}

void GlesDevice::ApplyState(BlendMode blend, bool depthTest, bool depthWrite) {
    // GL writes no depth while the depth test is off, whatever depthWrite says.
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Equal depth passes, so a mesh drawn again over itself, or one lying in the same plane, still
    // shows.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);  // Alpha and Coverage blend alike; they differ in when they are drawn
    // Colour and alpha blend by separate rules. Additive leaves the target's alpha as it was; the
    // other modes build up coverage, so alpha 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesDevice::SetViewUniforms(GlProgram& program, const ViewUniforms& view) {
    // glUniform writes to the program in use, so DrawMesh calls glUseProgram before this. Names
    // the shader does not use are passed over by GL.
    glUniformMatrix4fv(program.Location("u_ViewProj"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform3fv(program.Location("u_CameraPos"), 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(program.Location("u_CameraForward"), 1, glm::value_ptr(view.cameraForward));
    glUniform1f(program.Location("u_Orthographic"), view.orthographic ? 1.0f : 0.0f);
    glUniform1f(program.Location("u_Time"), view.time);
}

void GlesDevice::SetMaterialUniforms(GlProgram& program, const Material& material) {
    for (const auto& [name, value] : material.floats()) glUniform1f(program.Location(name), value);
    for (const auto& [name, value] : material.vectors())
        glUniform4fv(program.Location(name), 1, glm::value_ptr(value));
    // Units 0 and 1 are taken by the main texture and the UI's glyph atlas.
    GLint unit = 2;
    for (const auto& [name, texture] : material.textures()) {
        // The unit is chosen before Upload, because Upload binds the texture itself; the other way
        // round it would replace the binding on the unit before.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, Upload(texture.get()));
        glUniform1i(program.Location(name), unit++);
    }
    glActiveTexture(GL_TEXTURE0);
}

// ---- meshes -----------------------------------------------------------------------------

void GlesDevice::UploadInstances(const InstanceData* instances, uint32_t count) {
    // A draw without instance data gets a default InstanceData, so it can run through the same
    // instanced vertex stage as the rest.
    static const InstanceData kIdentity{};
    if (!instances) {
        instances = &kIdentity;
        count = 1;
    }
    Stream(GL_ARRAY_BUFFER, instanceBuffer_, instanceBytes_, instances,
           sizeof(InstanceData) * count);
}

void GlesDevice::DrawMesh(const MeshDraw& draw) {
    if (!draw.mesh || !draw.shader || draw.instanceCount == 0 || draw.mesh->indices().empty())
        return;
    GlProgram* program = Program(draw.shader);
    if (!program) return;
    const auto total = static_cast<uint32_t>(draw.mesh->indices().size());
    // This check also keeps the unsigned subtraction below from wrapping round.
    if (draw.firstIndex >= total) return;
    // A zero indexCount means everything from firstIndex on, and a larger one is cut at the end:
    // of 300 indices, asking for 90 from 240 draws 60.
    uint32_t count = draw.indexCount ? std::min(draw.indexCount, total - draw.firstIndex)
                                     : total - draw.firstIndex;

    glUseProgram(program->id());
    if (draw.view) SetViewUniforms(*program, *draw.view);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Upload(draw.texture));
    glUniform1i(program->Location("u_MainTex"), 0);
    if (draw.material) SetMaterialUniforms(*program, *draw.material);
    ApplyState(draw.blend, draw.depthTest, draw.depthWrite);
    UploadInstances(draw.instances, draw.instanceCount);
    Upload(*draw.mesh);  // binds its vertex array
    // With a bound index buffer, GL takes the start as a byte offset: index 240 becomes 960.
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<size_t>(draw.firstIndex) * sizeof(uint32_t)),
        static_cast<GLsizei>(draw.instanceCount));
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
    // The triangles of one instance are widened to 64 bits before multiplying, so large instance
    // counts do not overflow.
    CountDraw(static_cast<int64_t>(count / 3) * draw.instanceCount,
              static_cast<int>(draw.instanceCount));
}

// ---- UI ---------------------------------------------------------------------------------

void GlesDevice::DrawUi(const UiDrawList& list, glm::vec2 targetSize) {
    if (list.empty()) return;
    // Built on the first UI draw and kept, so the program cached under its id is reused.
    if (!uiShader_) uiShader_ = BuiltinShaders::CreateUi();
    GlProgram* program = Program(uiShader_.get());
    if (!program) return;
    glUseProgram(program->id());
    glUniform2f(program->Location("u_TargetSize"), targetSize.x, targetSize.y);
    glUniform1i(program->Location("u_MainTex"), 0);
    glUniform1i(program->Location("u_AtlasTex"), 1);
    // The UI neither tests nor writes depth: batches cover each other purely in list order.
    ApplyState(BlendMode::Alpha, false, false);
    // Bound before the streams, as the index upload goes to the bound vertex array's buffer.
    glBindVertexArray(uiVao_);
    Stream(GL_ARRAY_BUFFER, uiVbo_, uiVertexBytes_, list.vertices().data(),
           list.vertices().size() * sizeof(UiVertex));
    Stream(GL_ELEMENT_ARRAY_BUFFER, uiIbo_, uiIndexBytes_, list.indices().data(),
           list.indices().size() * sizeof(uint32_t));
    for (const UiBatch& batch : list.batches()) {
        if (batch.indexCount == 0) continue;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, Upload(batch.texture));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, Upload(batch.atlas));
        glActiveTexture(GL_TEXTURE0);
        const glm::ivec4& vp = passViewport_;
        // A negative clip width means no clipping, while zero hides the batch. The clip is
        // relative to the viewport, rounded outward and cut to it: x 10.4 with width 99.3 in a
        // viewport at 0 runs from 10 to ceil(109.7) = 110.
        if (batch.clip.z >= 0) {
            int x0 = std::max(vp.x, vp.x + static_cast<int>(std::floor(batch.clip.x)));
            int y0 = std::max(vp.y, vp.y + static_cast<int>(std::floor(batch.clip.y)));
            int x1 = std::min(vp.x + vp.z,
                              vp.x + static_cast<int>(std::ceil(batch.clip.x + batch.clip.z)));
            int y1 = std::min(vp.y + vp.w,
                              vp.y + static_cast<int>(std::ceil(batch.clip.y + batch.clip.w)));
            // A clip wholly outside the viewport would give a negative size, which GL rejects;
            // held at 0 it draws nothing.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glScissor(vp.x, vp.y, vp.z, vp.w);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(batch.firstIndex) *
                                                     sizeof(uint32_t)));
        // UI batches count as draw calls and triangles, but not as mesh instances.
        CountDraw(batch.indexCount / 3, 0);
    }
    // The last batch's clip would otherwise cut whatever the pass draws next.
    glScissor(passViewport_.x, passViewport_.y, passViewport_.z, passViewport_.w);
    glBindVertexArray(0);
    mutableStats().uiVertices += static_cast<int>(list.vertices().size());
}

// ---- present ----------------------------------------------------------------------------

void GlesDevice::PresentToWindow() {
    glm::ivec2 window = window_->drawableSize();
    glm::ivec2 logical = screen_->size();
    Letterbox box = Letterbox::Fit(glm::vec2(window), glm::vec2(logical));
    screen_->BindResolvedForReading();
    // Frame buffer 0 is the window. This also replaces the draw binding that the resolve left
    // behind.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // BeginPass left the scissor on, and it would cut both the black bars and the blit to the last
    // viewport. The next BeginPass turns it on again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // The letterbox counts y down from the top; GL counts it up from the bottom.
    int x0 = static_cast<int>(box.offset.x);
    // For a 1080 x 1920 screen in a 540 x 1000 window, scale 0.5 and offset (0, 20) give x from 0
    // to 540 and y from 1000 - 980 = 20 to 1000 - 20 = 980.
    int x1 = static_cast<int>(box.offset.x + logical.x * box.scale);
    int y1 = window.y - static_cast<int>(box.offset.y);
    int y0 = window.y - static_cast<int>(box.offset.y + logical.y * box.scale);
    // This blit may scale and filter because its source is single-sampled by now.
    glBlitFramebuffer(0, 0, logical.x, logical.y, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    window_->Swap();
}

void GlesDevice::EndFrame() {
    FinishStats();
    // With a hidden window nothing is blitted or swapped; the picture stays in screen_, where
    // ReadPixels can still fetch it.
    if (screen_ && window_->visible()) PresentToWindow();
}

void GlesDevice::Finish() {
    // The resolve is issued first so that glFinish, which waits for all earlier commands, covers
    // it too.
    if (screen_) screen_->BindResolvedForReading();
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlesDevice::ReadPixels(const RenderTexture* target, std::vector<uint8_t>& rgba, int& width,
                            int& height) {
    // Looked up here instead of through TargetFor, which would create an empty buffer for a target
    // never drawn.
    if (!screen_ || (target && !targets_.count(target->id()))) {
        Log::Error("ReadPixels: nothing has been drawn into {} yet",
                   target ? "this render texture" : "the screen");
        return false;
    }
    GlFrameBuffer& buffer = TargetFor(target);
    width = buffer.size().x;
    height = buffer.size().y;
    // Four bytes per pixel with no row padding, the layout glReadPixels fills and FlipRows
    // expects.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    buffer.BindResolvedForReading();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first; callers get the top row first.
    FlipRows(rgba, width, height);
    return true;
}

}  // namespace engine
