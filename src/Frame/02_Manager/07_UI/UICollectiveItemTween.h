#pragma once
// UICollectiveItemTween: a flying "collect" icon. It pops up, then after its delay flies to
// a target rectangle while turning upright and shrinking away, and goes back to its pool.

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace VeskStudio::Frame::_02_Manager {

class UICollectiveItemTween : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> image;

    void SetSprite(const engine::Sprite* sprite);
    void PlayTween(float delay, engine::ui::RectTransform* targetObjRectTransform);

  protected:
    void OnEnable() override;

  private:
    void Fly(float delay, engine::Ref<engine::ui::RectTransform> target);
    void ReturnToPool();
};

}  // namespace VeskStudio::Frame::_02_Manager
