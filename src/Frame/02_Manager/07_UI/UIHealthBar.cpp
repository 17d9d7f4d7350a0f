#include "Frame/02_Manager/07_UI/UIHealthBar.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace VeskStudio::Frame::_02_Manager {

void UIHealthBar::OnStart() {
    transform()->SetLocalPosition(transform()->localPosition() + glm::vec3(0.0f, offset, 0.0f));
    if (engine::GameObject* fill = gameObject()->Find("Fill")) {
        fillImage = fill->GetComponent<engine::ui::Image>();
        if (fillImage) originalSprite = fillImage->sprite;
    }
    if (engine::GameObject* num = gameObject()->Find("Num"))
        text = num->GetComponent<engine::ui::Text>();
    if (fillImage) fillImage->SetFillAmount(1.0f);
}

void UIHealthBar::Show() {
    if (!target) return;
    if (UIManager* ui = UIManager::Instance.Get())
        ui->SetObjToWordCanvas(gameObject(), ui->Wlayer01Transform.Get());
    isShowing = true;
    hideTimer = hideDuration;
}

void UIHealthBar::ChangeFillValue(float value, float health) {
    Show();
    if (engine::ui::Image* fill = fillImage.Get()) {
        fill->SetFillAmount(value);
        fill->sprite = fill->fillAmount() <= lowHealthLine && lowHealthSprite ? lowHealthSprite
                                                                              : originalSprite;
    }
    if (engine::ui::Text* label = text.Get()) label->SetText(fmt::format("{}", health));
}

void UIHealthBar::OnUpdate() {
    engine::GameObject* owner = target.Get();
    if (!isShowing || !owner) return;
    transform()->SetPosition(owner->transform()->position() + glm::vec3(0.0f, offset, 0.0f));
    hideTimer -= engine::Time::deltaTime();
    if (hideTimer <= 0.0f) HideHealthBar();
}

void UIHealthBar::HideHealthBar() {
    engine::GameObject* owner = target.Get();
    if (!owner) return;
    transform()->SetParent(owner->transform(), true);
    isShowing = false;
}

void UIHealthBar::SideTurn(const glm::vec3& localScale) {
    transform()->SetLocalScale(localScale);
}

}  // namespace VeskStudio::Frame::_02_Manager
