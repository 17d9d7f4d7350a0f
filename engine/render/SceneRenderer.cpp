/*
 * Draws a frame by running the enabled cameras, then the overlay UI, then the cameras that asked
 * to be above that UI. For each camera it opens a device pass, lets the listed components fill the
 * shared queue, flushes the queue and adds the camera's own UI lists. Requested screenshots are
 * written after the frame is drawn, since they read back the pixels it left.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullDevice.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
SceneRenderer*& Installed() {
    static SceneRenderer* renderer = nullptr;
    return renderer;
}

// Rounds to the nearest pixel instead of truncating, so 99.7 becomes 100.
glm::ivec4 Round(glm::vec4 r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.z)), static_cast<int>(std::lround(r.w))};
}
}  // namespace

SceneRenderer::SceneRenderer(std::unique_ptr<RenderDevice> device) : device_(std::move(device)) {
    // A null device is replaced, so device_ can be dereferenced everywhere else without a check.
    if (!device_) device_ = std::make_unique<NullDevice>();
    Installed() = this;
}

SceneRenderer::~SceneRenderer() {
    // If a newer renderer has been installed meanwhile, destroying this one must leave that one in
    // place.
    if (Installed() == this) Installed() = nullptr;
}

SceneRenderer* SceneRenderer::Current() {
    return Installed();
}

std::unique_ptr<RenderDevice> SceneRenderer::CreateDevice(const GlesSettings& settings) {
    if (std::unique_ptr<GlesDevice> gl = GlesDevice::Create(settings)) return gl;
    Log::Warning(
        "renderer: no OpenGL ES 3.0 available, falling back to the null device (no pixels)");
    return std::make_unique<NullDevice>();
}

void SceneRenderer::Render() {
    if (drawOnlyForScreenshots && screenshotRequests_.empty()) return;
    DrawFrame();
    WriteRequestedScreenshots();
}

void SceneRenderer::DrawFrame() {
    device_->BeginFrame({Screen::width(), Screen::height()});
    std::vector<Camera*> cameras = Camera::AllEnabled();
    bool screenCleared = false;
    std::vector<Camera*> overUi;
    for (Camera* camera : cameras) {
        // Held back until the overlay lists are drawn. A camera with a target texture is never
        // held back, because it does not draw on the screen.
        if (camera->drawOverScreenUi && !camera->targetTexture) {
            overUi.push_back(camera);
            continue;
        }
        DrawCamera(*camera);
        // Cameras drawing into textures do not count, so a frame with only those still gets its
        // screen cleared below.
        screenCleared = screenCleared || !camera->targetTexture;
    }
    glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    PassSetup overlay;
    overlay.viewport = {0, 0, Screen::width(), Screen::height()};
    // With no camera on the screen, the frame starts black rather than undefined.
    overlay.clearColor = !screenCleared;
    overlay.clearDepth = !screenCleared;
    device_->BeginPass(overlay);
    DrawUiLists(nullptr, screen);
    for (Camera* camera : overUi) DrawCamera(*camera);
    device_->EndFrame();
}

void SceneRenderer::RequestScreenshot(const std::string& name) {
    // An empty directory drops the request here, so it cannot make Render draw a frame when
    // drawOnlyForScreenshots is set.
    if (screenshotDir_.empty()) return;  // screenshots were not asked for on this run
    screenshotRequests_.push_back(name);
}

void SceneRenderer::WriteRequestedScreenshots() {
    // The list is swapped for an empty one first, so a request made while these are written waits
    // for a later frame and does not disturb the loop.
    for (const std::string& name : std::exchange(screenshotRequests_, {}))
        if (Screenshot(screenshotDir_ / (name + ".png")))
            Log::Info("screenshot: {}", (screenshotDir_ / (name + ".png")).string());
}

void SceneRenderer::DrawCamera(Camera& camera) {
    PassSetup pass;
    pass.target = camera.targetTexture;
    glm::vec4 rect = camera.pixelRect();
    pass.viewport = Round(rect);
    pass.clearColor = camera.clearColorBuffer;
    pass.color = camera.clearColor;
    pass.clearDepth = camera.clearDepth;
    device_->BeginPass(pass);

    Transform* eye = camera.transform();
    ViewUniforms view;
    view.viewProjection = camera.projectionMatrix() * camera.renderViewMatrix();
    view.cameraPosition = eye->position() + camera.renderOffset;
    view.cameraForward = glm::normalize(eye->forward());
    view.orthographic = camera.orthographic();
    view.time = Time::time();

    // Must come before any Submit: it empties the queue of the previous camera's items and sets
    // the position and axis that DepthOf measures from.
    queue_.Clear(view.cameraPosition, view.cameraForward);
    queue_.detailLevels = meshDetailLevels;
    for (RendererComponent* r : RendererComponent::All()) {
        // Bit n of the mask admits layer n: a mask of 5 (binary 101) draws layers 0 and 2.
        if (camera.cullingMask & (1u << r->gameObject()->layer())) r->Submit(queue_, camera);
    }
    queue_.Flush(*device_, view);
    // Drawn after the flush in the same pass, so the camera's UI lands over its meshes and blended
    // items.
    DrawUiLists(&camera, glm::vec2(rect.z, rect.w));
}

// A null camera selects the overlay lists. The sort is stable, so lists with equal sortingOrder
// keep their order from UiDrawList::All().
void SceneRenderer::DrawUiLists(const Camera* camera, glm::vec2 targetSize) {
    uiScratch_.clear();
    for (UiDrawList* list : UiDrawList::All())
        if (list->visible && list->camera == camera && !list->empty()) uiScratch_.push_back(list);
    std::stable_sort(
        uiScratch_.begin(), uiScratch_.end(),
        [](const UiDrawList* a, const UiDrawList* b) { return a->sortingOrder < b->sortingOrder; });
    for (UiDrawList* list : uiScratch_) device_->DrawUi(*list, targetSize);
}

bool SceneRenderer::ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) {
    // The null target stands for the screen, where RenderTexture passes itself.
    return device_->ReadPixels(nullptr, rgba, width, height);
}

bool SceneRenderer::Screenshot(const std::filesystem::path& path) {
    // Frames are not drawn unasked for: draw the present state now.
    if (drawOnlyForScreenshots) DrawFrame();
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    if (!ReadScreen(rgba, width, height)) return false;
    return PngEncoder::WriteFile(path, rgba, width, height);
}

}  // namespace engine
