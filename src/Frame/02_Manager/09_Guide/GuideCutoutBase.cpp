#include "Frame/02_Manager/09_Guide/GuideCutoutBase.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace VeskStudio::Frame::_02_Manager {

void GuideCutoutBase::ShowGuideCutOut(engine::ui::Canvas* canvas, engine::ui::RectTransform* rect) {
    auto* image = gameObject()->GetComponent<engine::ui::Image>();
    material = image ? image->material : nullptr;
    target = rect;
    if (!canvas || !rect || !canvas->rectTransform()) return;
    const std::array<glm::vec3, 4> world = rect->GetWorldCorners();
    for (size_t i = 0; i < world.size(); ++i) {
        glm::vec2 local(0.0f);
        canvas->rectTransform()->ScreenPointToLocal(canvas->WorldToScreen(world[i]), local,
                                                    *canvas);
        targetCorners[i] = glm::vec3(local, 0.0f);
    }
    const glm::vec3& bottomLeft = targetCorners[0];
    center = glm::vec3(bottomLeft.x + CornerWidth() * 0.5f, bottomLeft.y + CornerHeight() * 0.5f,
                       center.z);
    if (material) material->SetVector("_Center", glm::vec4(center.x, center.y, center.z, 0.0f));
}

}  // namespace VeskStudio::Frame::_02_Manager
