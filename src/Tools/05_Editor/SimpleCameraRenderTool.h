#pragma once
// SimpleCameraRenderTool: a content tool that photographs objects one by one. Each target
// is shown alone, framed by the camera (orthographic or perspective, with a margin) and
// saved as a PNG under the data directory: <saveFolder>/<prefix><index 00>_<local time>.png.

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace VeskStudio::Tools::_05_Editor {

class SimpleCameraRenderTool : public engine::Behaviour {
  public:
    /// An axis-aligned box in world space.
    struct Bounds {
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f};
    };

    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    engine::Ref<engine::Camera> renderCamera;
    int imageWidth = 512;
    int imageHeight = 512;
    std::string saveFolder = "RenderOutput";
    std::string fileNamePrefix = "Object_";
    glm::vec4 backgroundColor{0.0f};
    float marginRatio = 1.2f;
    bool useOrthographic = true;
    std::unique_ptr<engine::RenderTexture> renderTexture;

    static std::string FileName(const std::string& prefix, int index, engine::DateTime localTime);
    /// Every mesh and sprite under `target`, grown by 5 %; empty at the origin when none.
    static Bounds BoundsOf(const engine::GameObject& target);
    /// Points the camera at the bounds so that they fill the picture with the margin.
    void Frame(const Bounds& bounds);

  protected:
    void OnStart() override;

  private:
    engine::Routine RenderAll();
};

}  // namespace VeskStudio::Tools::_05_Editor
