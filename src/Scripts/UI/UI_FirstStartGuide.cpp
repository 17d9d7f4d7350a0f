#include "Scripts/UI/UI_FirstStartGuide.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/09_Guide/GuideManager.h"
#include "Frame/02_Manager/09_Guide/GuidePanel.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_MainPanel.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

using VeskStudio::Frame::_02_Manager::GuideManager;
using VeskStudio::Frame::_02_Manager::GuidePanel;
using VeskStudio::Frame::_02_Manager::GuideStep;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;

// Matches by object name in the whole subtree, while StepNamed looks only at direct children, so a
// guide's steps must sit right under its root.
engine::ui::Button* ButtonUnder(engine::GameObject& root, const std::string& name) {
    for (auto* button : root.GetComponentsInChildren<engine::ui::Button>(true))
        if (button->gameObject()->name == name) return button;
    return nullptr;
}

GuideStep* StepNamed(engine::GameObject& guide, const std::string& name) {
    for (const auto& child : guide.children())
        if (auto* step = child->GetComponent<GuideStep>(); step && step->stepName == name)
            return step;
    return nullptr;
}

/// 1..5 for a panel on a screen layer, 0 elsewhere.
int LayerOf(const UIManager& ui, const engine::GameObject& panel) {
    const engine::Transform* parent = panel.transform()->parent();
    const engine::Ref<engine::Transform>* layers[] = {&ui.layer01Transform, &ui.layer02Transform,
                                                      &ui.layer03Transform, &ui.layer04Transform,
                                                      &ui.layer05Transform};
    for (int i = 0; i < 5; ++i)
        if (parent && layers[i]->Get() == parent) return i + 1;
    return 0;
}

}  // namespace

void UI_FirstStartGuide::MarkAllFinished() {
    // The same store and rule as GuideManager's, usable before the managers exist.
    engine::Prefs::SetInt(kMainPanelKey, 1);
    engine::Prefs::SetInt(kInGamePanelKey, 1);
}

void UI_FirstStartGuide::OnStart() {
    if (auto* bus = VeskStudio::Frame::_02_Manager::EventManager::Instance.Get())
        subscriptions_.Add(*bus, ProjectConst::OnNextBallPreview,
                           engine::Bind(this, &UI_FirstStartGuide::OnBallDropped));
}

void UI_FirstStartGuide::OnDestroy() {
    subscriptions_.RemoveAll();
}

void UI_FirstStartGuide::OnUpdate() {
    UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    // All three must exist: Keep and TopPanel dereference UIManager without checking it again.
    if (!registry || !UIManager::Instance || !GuideManager::Instance) return;
    Keep(mainPanelGuide, registry->UI_MainPanel, true);
    Keep(inGamePanelGuide, registry->UI_InGamePanel, Finished(kMainPanelKey));
}

bool UI_FirstStartGuide::Finished(const std::string& key) const {
    return GuideManager::Instance && GuideManager::Instance->IsPanelGuideFinish(key);
}

void UI_FirstStartGuide::Keep(const engine::Prefab* guide, const engine::Prefab* guided,
                              bool ready) {
    if (!guide || !guided) return;
    UIManager& ui = *UIManager::Instance;
    const bool shown = ui.IsPanelShowed(guide);
    engine::GameObject* panel = ui.GetPanelShowed(guided);
    const bool want = ready && panel && !Finished(guided->name) && TopPanel() == guided;
    if (shown && !want) ui.HidePanel(guide);
    if (!want || shown) return;
    // The main panel's guide points at its start button: none while it is hidden.
    auto* main = panel->GetComponent<UI_MainPanel>();
    if (main && (!main->startGameBtn || !main->startGameBtn->gameObject()->activeInHierarchy()))
        return;
    if (engine::GameObject* instance = ui.ShowPanel(guide, PanelDisplayLayer::layer05, false))
        Wire(*instance, *panel);
}

const engine::Prefab* UI_FirstStartGuide::TopPanel() const {
    const UIManager& ui = *UIManager::Instance;
    const engine::Prefab* top = nullptr;
    int topLayer = -1;
    for (const auto& [prefab, instance] : ui.panelDictionary) {
        // The guides themselves are skipped; otherwise an open guide would become the top panel
        // and be hidden on the next frame.
        if (prefab == mainPanelGuide || prefab == inGamePanelGuide || !instance) continue;
        const int layer = LayerOf(ui, *instance);
        // With layers 1, 3, 3 the second panel on 3 wins; the start value of -1 lets a panel of
        // layer 0 count when nothing else is open.
        if (layer >= topLayer) {  // later panels of a layer are drawn over earlier ones
            top = prefab;
            topLayer = layer;
        }
    }
    return top;
}

void UI_FirstStartGuide::Wire(engine::GameObject& guide, engine::GameObject& guided) {
    if (auto* main = guided.GetComponent<UI_MainPanel>(); main && main->startGameBtn) {
        if (GuideStep* step = StepNamed(guide, kStartGameStep))
            step->target =
                dynamic_cast<engine::ui::RectTransform*>(main->startGameBtn->transform());
        auto handler = engine::Bind(this, &UI_FirstStartGuide::OnStartGameClicked);
        main->startGameBtn->onClick.Remove(handler);  // a guide shown again wires once
        main->startGameBtn->onClick.Add(handler);
    }
    if (auto* skip = ButtonUnder(guide, kSkipBtn))
        skip->onClick.Add(engine::Bind(this, &UI_FirstStartGuide::OnSkipClicked));
    if (auto* next = ButtonUnder(guide, kNextBtn))
        next->onClick.Add(engine::Bind(this, &UI_FirstStartGuide::OnMergeUnderstood));
}

GuidePanel* UI_FirstStartGuide::Shown(const engine::Prefab* guide) const {
    engine::GameObject* go =
        UIManager::Instance ? UIManager::Instance->GetPanelShowed(guide) : nullptr;
    return go ? go->GetComponent<GuidePanel>() : nullptr;
}

void UI_FirstStartGuide::Finish(const engine::Prefab* guide, const std::string& key,
                                const std::string& stepName) {
    GuidePanel* panel = Shown(guide);
    if (!panel || !panel->CurrentStep() || panel->CurrentStep()->stepName != stepName) return;
    const bool last = panel->currentStepNum + 1 >= static_cast<int>(panel->guideSteps.size());
    panel->ExcuteNextStep(stepName);  // the last step's report closes the guide
    if (last && GuideManager::Instance) GuideManager::Instance->SetPanelGuideFinishStatus(key, 1);
}

void UI_FirstStartGuide::OnStartGameClicked() {
    Finish(mainPanelGuide, kMainPanelKey, kStartGameStep);
}

void UI_FirstStartGuide::OnBallDropped(engine::Sprite*) {
    Finish(inGamePanelGuide, kInGamePanelKey, kDropBeadStep);
}

void UI_FirstStartGuide::OnMergeUnderstood() {
    Finish(inGamePanelGuide, kInGamePanelKey, kMergeStep);
}

void UI_FirstStartGuide::OnSkipClicked() {
    // Skipping either guide ends both. The flags are set before hiding, so the next Keep finds
    // nothing to show.
    if (GuideManager::Instance) {
        GuideManager::Instance->SetPanelGuideFinishStatus(kMainPanelKey, 1);
        GuideManager::Instance->SetPanelGuideFinishStatus(kInGamePanelKey, 1);
    }
    if (!UIManager::Instance) return;
    UIManager::Instance->HidePanel(mainPanelGuide);
    UIManager::Instance->HidePanel(inGamePanelGuide);
}
