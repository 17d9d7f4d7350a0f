/*
 * Drives an icon through a chain of tweens, each stage started by the completion of the one
 * before. PlayTween scales it up, Fly moves, turns and shrinks it together, and the end of the
 * shrink parks it in the pool. With a delay of 0.2 the whole run takes 0.3 + 0.2 + 0.6 = 1.1
 * seconds.
 */
#include "Frame/02_Manager/07_UI/UICollectiveItemTween.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace VeskStudio::Frame::_02_Manager {

void UICollectiveItemTween::OnEnable() {
    image = gameObject()->GetComponent<engine::ui::Image>();
}

void UICollectiveItemTween::SetSprite(const engine::Sprite* sprite) {
    if (engine::ui::Image* i = image.Get()) i->SetSprite(sprite);
}

void UICollectiveItemTween::PlayTween(float delay,
                                      engine::ui::RectTransform* targetObjRectTransform) {
    // Both objects may be destroyed while the tween runs, so the callback holds Refs and checks
    // them.
    engine::Ref<engine::ui::RectTransform> target(targetObjRectTransform);
    engine::Ref<UICollectiveItemTween> self(this);
    engine::Tween::Scale(transform(), 1.0f, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, delay, target] {
            if (self) self->Fly(delay, target);
        });
}

void UICollectiveItemTween::Fly(float delay, engine::Ref<engine::ui::RectTransform> target) {
    engine::ui::Image* i = image.Get();
    if (!i || !target) return;
    auto* rect = i->rectTransform();
    // The target's position is read once here, after the pop-up; later movement is not followed.
    engine::Tween::AnchorPos(rect, target->anchoredPosition(), 0.6f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutQuad);
    engine::Tween::Rotate(rect, glm::vec3(0.0f), 0.6f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutQuad);
    engine::Ref<UICollectiveItemTween> self(this);
    engine::Tween::Scale(transform(), 0.0f, 0.6f)
        .SetDelay(delay)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (self) self->ReturnToPool();
        });
}

void UICollectiveItemTween::ReturnToPool() {
    // Undoes the flight's offset before parking; the scale stays at 0, ready for the next pop-up.
    if (engine::ui::Image* i = image.Get())
        i->rectTransform()->SetAnchoredPosition(glm::vec2(0.0f));
    if (PoolManager::Instance) PoolManager::Instance->PushGameObject(gameObject());
}

}  // namespace VeskStudio::Frame::_02_Manager
