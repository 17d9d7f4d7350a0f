#pragma once
// GlesDevice: OpenGL ES 3.0 on an SDL window's context. Every pass draws into frame
// buffers of our own (RGBA8 + depth, optionally multisampled); EndFrame letterboxes the
// screen buffer into the window, so a hidden offscreen window yields the same pixels.

#include "engine/platform/GlWindow.h"
#include "engine/render/RenderDevice.h"

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace engine {

class GlFrameBuffer;
class GlProgram;

struct GlesSettings {
    WindowSettings window;
    int samples = 4;  ///< multisampling of every frame buffer; 0 or 1 for none
};

class GlesDevice final : public RenderDevice {
  public:
    /// Null (with a log line) when no window or GL context can be made.
    static std::unique_ptr<GlesDevice> Create(const GlesSettings& settings);
    ~GlesDevice() override;

    bool drawsPixels() const override { return true; }
    void BeginFrame(glm::ivec2 screenSize) override;
    void BeginPass(const PassSetup& pass) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawUi(const UiDrawList& list, glm::vec2 targetSize) override;
    void EndFrame() override;
    void Finish() override;
    bool ReadPixels(const RenderTexture* target, std::vector<uint8_t>& rgba, int& width,
                    int& height) override;

    GlWindow& window() { return *window_; }

  private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint32_t version = 0;
        size_t vertexBytes = 0, indexBytes = 0;
    };
    struct GpuTexture {
        GLuint texture = 0;
        uint32_t version = 0;
    };

    explicit GlesDevice(std::unique_ptr<GlWindow> window, int samples);
    void CreateSharedObjects();
    void ReleasePending();
    GpuMesh& Upload(const Mesh& mesh);
    GLuint Upload(const Texture* texture);
    GlProgram* Program(const Shader* shader);
    GlFrameBuffer& TargetFor(const RenderTexture* target);
    void ApplyState(BlendMode blend, bool depthTest, bool depthWrite);
    void SetViewUniforms(GlProgram& program, const ViewUniforms& view);
    void SetMaterialUniforms(GlProgram& program, const Material& material);
    void UploadInstances(const InstanceData* instances, uint32_t count);
    void PresentToWindow();

    std::unique_ptr<GlWindow> window_;
    int samples_;
    std::unique_ptr<GlFrameBuffer> screen_;
    std::unordered_map<uint64_t, std::unique_ptr<GlFrameBuffer>> targets_;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::unordered_map<uint64_t, std::unique_ptr<GlProgram>> programs_;
    std::unique_ptr<Shader> uiShader_;
    std::shared_ptr<Texture> white_;
    GLuint instanceBuffer_ = 0;
    size_t instanceBytes_ = 0;
    GLuint uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
    size_t uiVertexBytes_ = 0, uiIndexBytes_ = 0;
    glm::ivec4 passViewport_{0};
};

}  // namespace engine
