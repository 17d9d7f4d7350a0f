/*
 * Fills the card with a bracelet's name and picture and, on the collect button, hides it through
 * the panel entry held by UI_LogicalManager.
 */
#include "Scripts/UI/UI_SCCardPanel.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/UI/UI_LogicalManager.h"

using VeskStudio::Frame::_02_Manager::UIManager;

void UI_SCCardPanel::OnStart() {
    if (!collectBtn) return;
    collectBtn->onClick.Add(engine::Bind(this, &UI_SCCardPanel::OnCollectBtnClicked));
    wired_ = true;
}

void UI_SCCardPanel::OnDestroy() {
    if (wired_ && collectBtn)
        collectBtn->onClick.Remove(engine::Bind(this, &UI_SCCardPanel::OnCollectBtnClicked));
    wired_ = false;
}

void UI_SCCardPanel::SetupCardPanel(const std::string& scNname, engine::Sprite* scSprite) {
    // Both targets are needed: with one missing, neither name nor picture changes.
    if (!scNameText || !scContainer) return;
    scNameText->SetText(scNname);
    // The card's picture belongs to the configuration, which outlives every panel.
    scContainer->SetSprite(static_cast<const engine::Sprite*>(scSprite));
}

void UI_SCCardPanel::OnCollectBtnClicked() {
    GameSounds::PlayButtonClick();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    // UIManager hides panels by their registered entry, so without the registry or that entry the
    // card stays open.
    if (registry && registry->GetSCCardPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetSCCardPanel());
}
