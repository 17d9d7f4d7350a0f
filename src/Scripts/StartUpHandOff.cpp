#include "Scripts/StartUpHandOff.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Frame/GameRoot/GameRoot.h"
#include "Scripts/So/AudioClipConfigSo.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Clock.h"

#include <random>

namespace StartUpHandOff {

namespace {

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::AudioManager;
using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;

void PlayRandomMusic() {
    const ConfigManager* config = ConfigManager::Instance.Get();
    if (!config || !config->AudioClipConfig || !AudioManager::Instance) return;
    const auto& clips = config->AudioClipConfig->BGMClips;
    if (clips.empty()) return;
    // Its own stream, seeded by the clock: the music never shifts the game's random draws.
    std::minstd_rand pick(static_cast<uint32_t>(engine::Clock::UtcNowTicks()));
    // Both bounds are inclusive, so 3 clips give 0 to 2. The empty check above must stay: zero
    // minus one would wrap to the largest size_t.
    std::uniform_int_distribution<size_t> index(0, clips.size() - 1);
    AudioManager::Instance->PlayBGM(clips[index(pick)], true);
}

void ShowFirstStartPanels() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    if (engine::Prefs::GetString(GameConst::CheckPrivacyPopup) != GameConst::PrivacyPopupPass)
        ui->ShowPanel(ui->UIPrivacyPanelPrefab(), PanelDisplayLayer::layer05, false);
    if (engine::Prefs::GetString(GameConst::LoginStatus) != GameConst::LoginSuccess) {
        if (const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
            registry->Show(registry->GetLoginPanel());
        else
            ui->ShowPanel(nullptr, PanelDisplayLayer::layer04, false);
    }
}

}  // namespace

void Run(VeskStudio::Frame::GameRoot& root) {
    PlayRandomMusic();
    if (UIManager::Instance && UIManager::Instance->NeedSpaceCameraMode)
        UIManager::Instance->SetCanvasCamera();
    if (root.pubChannel != VeskStudio::Frame::PubChannel::TapTap) return;
    ShowFirstStartPanels();
}

}  // namespace StartUpHandOff
