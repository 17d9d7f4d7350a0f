#pragma once
// UIHealthBar: a bar that belongs to a 3D object. A change shows it: it moves to the UI
// manager's first world-space layer and follows the object from above for hideDuration
// seconds after the last change, then goes back under the object, hidden from the layer.
// At or below lowHealthLine the fill takes the low-health picture.

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace VeskStudio::Frame::_02_Manager {

class UIHealthBar : public engine::Behaviour {
  public:
    float offset = 0.0f;
    engine::Ref<engine::GameObject> target;
    std::shared_ptr<const engine::Sprite> lowHealthSprite;
    float lowHealthLine = 0.3f;
    float hideDuration = 3.0f;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::ui::Text> text;
    std::shared_ptr<const engine::Sprite> originalSprite;
    float hideTimer = 0.0f;
    bool isShowing = false;

    void ChangeFillValue(float value, float health);
    void HideHealthBar();
    void SideTurn(const glm::vec3& localScale);

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Show();
};

}  // namespace VeskStudio::Frame::_02_Manager
