#include "Frame/02_Manager/07_UI/UITips.h"

#include "Frame/02_Manager/06_Localization/LocalizationManager.h"

#include <stdexcept>

namespace VeskStudio::Frame::_02_Manager {

void UITips::OnCreate() {
    if (engine::Animator* a = animator.Get()) {
        a->unscaledTime = true;
        // Off until Show enables it, so no animation runs before the first tip.
        a->SetEnabled(false);
    }
}

void UITips::AddTip(const std::string& info) {
    TipQueue.push(info);
    Show();
}

void UITips::Show() {
    if (TipQueue.empty() || isShow) return;
    UseLanguageFont();
    if (engine::ui::Text* text = infoText.Get()) text->SetText(TipQueue.front());
    TipQueue.pop();
    // Marked at once, not only when the start event arrives next frame, so that tips added
    // in the same frame wait their turn instead of replacing this one.
    isShow = true;
    if (engine::Animator* a = animator.Get()) {
        a->SetEnabled(true);
        a->Play(a->HasState(showState) ? showState : std::string(kShowState), 0.0f);
    }
}

void UITips::UseLanguageFont() {
    const LocalizationManager* localization = LocalizationManager::Instance.Get();
    engine::ui::Text* text = infoText.Get();
    // If any of these is absent, the label keeps its current font.
    if (!localization || !localization->FontSo || !text) return;
    if (const std::shared_ptr<engine::Font>* font =
            localization->FontSo->FontFor(localization->CurrLanguageType()))
        text->font = *font;
}

void UITips::StartShowAnimationEvent() {
    isShow = true;
}

void UITips::EndShowAnimationEvent() {
    // Has to be cleared before Show, which returns at once while it is set.
    isShow = false;
    Show();
}

void UITips::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Animation events arrive by name, so these strings must match the names in the clip; others
    // are ignored.
    if (event.functionName == "StartShowAnimationEvent") {
        StartShowAnimationEvent();
    } else if (event.functionName == "EndShowAnimationEvent") {
        EndShowAnimationEvent();
    }
}

void UITips::Init() {
    throw std::logic_error("UITips::Init is not implemented");
}

void UITips::UnInit() {
    throw std::logic_error("UITips::UnInit is not implemented");
}

}  // namespace VeskStudio::Frame::_02_Manager
