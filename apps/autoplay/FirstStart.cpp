#include "apps/autoplay/FirstStart.h"

#include "apps/autoplay/BoardWatch.h"

#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "sdk/taptap/TapSdk.h"

#include <string_view>

namespace autoplay {

namespace {

using VeskStudio::Frame::_02_Manager::UIManager;

constexpr int kBootFrames = 600;
constexpr int kPanelFrames = 300;

engine::GameObject* PrivacyPanel() {
    UIManager* ui = UIManager::Instance.Get();
    return ui ? ui->GetPanelShowed(ui->UIPrivacyPanelPrefab()) : nullptr;
}

/// Taps the button named `button` on the open panel `panel()` returns, and waits for the
/// panel to close.
template <class PanelOf>
bool TapThrough(engine::Engine& engine, engine::InputSimulator& input, PanelOf panel,
                std::string_view button) {
    engine::GameObject* target = FindActive(panel(), button);
    auto* rect = target ? dynamic_cast<engine::ui::RectTransform*>(target->transform()) : nullptr;
    // With no button to tap, only a panel that is already closed counts as success; an open one
    // fails at once, without waiting.
    if (!rect) return panel() == nullptr;
    input.Tap(rect->ScreenRect().center());
    for (int i = 0; i < kPanelFrames && panel(); ++i) StepFrame(engine);
    return panel() == nullptr;
}

}  // namespace

bool PassFirstStartPanels(engine::Engine& engine, engine::InputSimulator& input) {
    taptap::StandInSettings scripted;
    scripted.scriptedLogin = taptap::ScriptedLogin::Account;
    scripted.answerDelaySeconds = 0.1f;
    taptap::TapSdk::Configure(scripted);
    for (int i = 0; i < kBootFrames && !ShownPanel(&UI_LogicalManager::GetMainPanel); ++i)
        StepFrame(engine);
    const bool agreed = TapThrough(engine, input, &PrivacyPanel, content::panels::kAgreeBtn);
    const bool loggedIn = TapThrough(
        engine, input, [] { return ShownPanel(&UI_LogicalManager::GetLoginPanel); },
        content::panels::kLoginBtn);
    if (!agreed || !loggedIn) engine::Log::Error("autoplay: a first-start panel stays open");
    return agreed && loggedIn;
}

}  // namespace autoplay
