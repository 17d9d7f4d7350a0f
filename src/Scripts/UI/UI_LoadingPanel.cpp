#include "Scripts/UI/UI_LoadingPanel.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::EventManager;

// Subscribed at creation: the load that follows the show reports in the same frame.
void UI_LoadingPanel::OnCreate() {
    if (EventManager* bus = EventManager::Instance.Get())
        subscriptions_.Add<float>(*bus, GameConst::LoadingSceneProgress,
                                  engine::Bind(this, &UI_LoadingPanel::OnLoadingSceneProgress));
    Show(0.0f);
}

void UI_LoadingPanel::OnDestroy() {
    subscriptions_.RemoveAll();
}

void UI_LoadingPanel::OnLoadingSceneProgress(float progress) {
    target_ = std::max(target_, std::clamp(progress, 0.0f, 1.0f));
}

void UI_LoadingPanel::OnUpdate() {
    if (shown_ >= target_) return;
    Show(std::min(target_, shown_ + catchUpSpeed * engine::Time::unscaledDeltaTime()));
}

void UI_LoadingPanel::Show(float shown) {
    shown_ = shown;
    if (progressFill) progressFill->SetFillAmount(shown);
    if (progressText)
        progressText->SetText(std::to_string(static_cast<int>(std::lround(shown * 100.0f))) + "%");
}
