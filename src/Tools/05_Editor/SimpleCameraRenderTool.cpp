#include "Tools/05_Editor/SimpleCameraRenderTool.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace VeskStudio::Tools::_05_Editor {

namespace {

void Grow(glm::vec3& lo, glm::vec3& hi, const glm::vec3& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
}

void Collect(const engine::GameObject& go, glm::vec3& lo, glm::vec3& hi, bool& any) {
    const engine::Transform* t = go.transform();
    if (auto* filter = go.GetComponent<engine::MeshFilter>(); filter && filter->mesh) {
        for (const engine::MeshVertex& v : filter->mesh->vertices())
            Grow(lo, hi, t->TransformPoint(v.position));
        any = any || !filter->mesh->vertices().empty();
    }
    if (auto* sprite = go.GetComponent<engine::SpriteRenderer>(); sprite && sprite->sprite) {
        const glm::vec2 half = sprite->sprite->worldSize() * 0.5f;
        for (glm::vec2 corner :
             {-half, half, glm::vec2(-half.x, half.y), glm::vec2(half.x, -half.y)})
            Grow(lo, hi, t->TransformPoint(glm::vec3(corner, 0.0f)));
        any = true;
    }
    for (const auto& child : go.children()) Collect(*child, lo, hi, any);
}

}  // namespace

std::string SimpleCameraRenderTool::FileName(const std::string& prefix, int index,
                                             engine::DateTime localTime) {
    const engine::CivilTime c = localTime.ToCivil();
    return fmt::format("{0}{1:02}_{2:04}{3:02}{4:02}-{5:02}{6:02}{7:02}.png", prefix, index, c.year,
                       c.month, c.day, c.hour, c.minute, c.second);
}

SimpleCameraRenderTool::Bounds SimpleCameraRenderTool::BoundsOf(const engine::GameObject& target) {
    // The limits start inside out, so the first point replaces both of them.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    bool any = false;
    Collect(target, lo, hi, any);
    // Without this return the untouched limits would give a size of minus infinity.
    if (!any) return {};
    return {(lo + hi) * 0.5f, (hi - lo) * 1.05f};
}

void SimpleCameraRenderTool::Frame(const Bounds& bounds) {
    engine::Camera* camera = renderCamera.Get();
    if (!camera) return;
    const float extent = std::max(bounds.size.x, bounds.size.y);
    if (useOrthographic) {
        camera->projection = engine::Camera::Projection::Orthographic;
        camera->orthographicSize = extent * marginRatio * 0.5f;
        camera->transform()->SetPosition(bounds.center - glm::vec3(0.0f, 0.0f, 10.0f));
        return;
    }
    const float distance =
        camera->projection == engine::Camera::Projection::Orthographic
            ? camera->farClipPlane * 0.9f
            : extent * marginRatio / (2.0f * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    camera->transform()->SetPosition(bounds.center - camera->transform()->forward() * distance);
}

void SimpleCameraRenderTool::OnStart() {
    std::error_code ec;
    std::filesystem::create_directories(engine::Application::persistentDataPath() / saveFolder, ec);
    if (ec)
        engine::Log::Error("VeskFramework: 无法创建渲染输出目录 {}: {}", saveFolder, ec.message());
    StartRoutine(RenderAll());
}

engine::Routine SimpleCameraRenderTool::RenderAll() {
    engine::Camera* camera = renderCamera.Get();
    if (!camera) co_return;
    // The engine's render textures carry their own depth; the device picks the sampling.
    renderTexture = std::make_unique<engine::RenderTexture>(imageWidth, imageHeight);
    camera->targetTexture = renderTexture.get();
    camera->clearColor = backgroundColor;
    for (const auto& target : targetObjects)
        if (target) target->SetActive(false);
    int written = 0;
    for (size_t i = 0; i < targetObjects.size(); ++i) {
        const engine::Ref<engine::GameObject> target = targetObjects[i];
        if (!target) continue;
        target->SetActive(true);
        co_await engine::Seconds{2.0f};
        if (!target) continue;
        Frame(BoundsOf(*target));
        co_await engine::NextFrame{};  // drawn at the end of that frame
        const std::filesystem::path file =
            engine::Application::persistentDataPath() / saveFolder /
            FileName(fileNamePrefix, static_cast<int>(i), engine::Clock::Now());
        if (renderTexture->SavePng(file))
            ++written;
        else
            engine::Log::Error("VeskFramework: 图片未能保存 {}", file.string());
        if (target) target->SetActive(false);
    }
    if (renderCamera) renderCamera->targetTexture = nullptr;
    renderTexture.reset();
    engine::Log::Info("渲染完成，共生成 {0} 张图片", written);
}

}  // namespace VeskStudio::Tools::_05_Editor
