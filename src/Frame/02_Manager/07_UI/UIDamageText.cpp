#include "Frame/02_Manager/07_UI/UIDamageText.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "engine/scene/GameObject.h"

namespace VeskStudio::Frame::_02_Manager {

void UIDamageText::Animate(const std::string& damageText, bool isCriticalHit, bool isPoisonHit,
                           bool isFireHit) {
    engine::ui::Text* label = text.Get();
    if (!label) return;
    label->SetText(damageText);
    if (isCriticalHit)
        label->color = kCriticalColor;
    else if (isPoisonHit)
        label->color = kPoisonColor;
    else if (isFireHit)
        label->color = fireColor;
    else
        label->color = glm::vec4(1.0f);
    if (engine::Animator* a = animator.Get()) a->Play("UIDamageTextClip");
}

void UIDamageText::BackToPool() {
    transform()->SetPosition(glm::vec3(0.0f));
    if (PoolManager::Instance) PoolManager::Instance->PushGameObject(gameObject());
}

void UIDamageText::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "BackToPool") BackToPool();
}

}  // namespace VeskStudio::Frame::_02_Manager
