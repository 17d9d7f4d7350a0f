#include "content/boot/BootScene.h"
#include "content/panels/PanelPaths.h"

#include "content/art/ArtCache.h"
#include "content/art/BoosterIcons.h"
#include "content/art/BraceletArt.h"
#include "content/art/ConfigArt.h"
#include "content/art/DiyBallArt.h"
#include "content/art/GemShaders.h"
#include "content/audio/GameClips.h"
#include "content/boot/SdkRoot.h"
#include "content/data/ConfigData.h"
#include "content/game/GamePrefabs.h"
#include "content/panels/PanelRegistry.h"
#include "content/panels/PrivacyPanel.h"
#include "content/ui/UiRoot.h"

#include "Frame/02_Manager/01_Mono/MonoManager.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/03_Res/ResManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/06_Localization/LocalizationManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/02_Manager/09_Guide/GuideManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Frame/03_System/01_Save/DataManager.h"
#include "Frame/GameRoot/GameRoot.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/ShopRefreshManager.h"
#include "Scripts/SceneNames.h"
#include "Scripts/StartUpHandOff.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace content {

namespace {

using namespace VeskStudio::Frame;
using namespace VeskStudio::Frame::_02_Manager;

bool g_bootFailed = false;
const content::ConfigData* g_config = nullptr;

/// Keeps the configuration assets alive as long as the root that publishes them.
class ConfigDataHolder : public engine::Behaviour {
  public:
    std::unique_ptr<ConfigData> data;
    LocalizationFontSO fonts;

  protected:
    void OnDestroy() override {
        if (g_config == data.get()) g_config = nullptr;
    }
};

/// The game is Chinese only; the one font covers Latin too, so every language gets it.
void AuthorFonts(LocalizationFontSO& fonts) {
    for (auto* font : {&fonts.chineseFont, &fonts.chineseTraditionalFont, &fonts.englishFont,
                       &fonts.japaneseFont, &fonts.koreanFont, &fonts.thaiFont, &fonts.VietnamFont})
        *font = engine::Font::Default();
}

void PublishConfig(ConfigManager& config, ConfigData& data) {
    config.AudioClipConfig = &data.audioClips;
    config.InGameRewardConfig = &data.inGameRewards;
    config.SCMeshMatConfig = &data.bracelets;
    config.DiyBallConfig = &data.diyBalls;
    config.BoosterConfig = &data.boosters;
}

// Every picture boot and the menu show, on the worker pool at once, in the order they are
// waited for: the configuration's art while the boot goes on, the menu's by its first frame.
void StartPainting() {
    StartBraceletArt();
    StartDiyBallArt();
    StartBoosterIcons();
    StartGameArt();
}

}  // namespace

bool BootFailed() {
    return g_bootFailed;
}

const ConfigData* BootConfigData() {
    return g_config;
}

void BuildBootScene(engine::Scene&) {
    StartPainting();
    ArtCache::Boot().SaveWhenPainted();  // when the app keeps a cache and a picture was not in it
    audio::RegisterAudioClips();  // the data names them; the music follows the art on the workers
    GemShaders::Register();
    RegisterConfigArt();
    std::unique_ptr<ConfigData> data = LoadConfigData();
    g_bootFailed = !data;
    if (!data) {
        engine::Log::Error("content: boot stopped, the game data could not be read");
        return;
    }
    engine::GameObject* root = engine::GameObject::Create(panels::kGameRoot);
    engine::GameObject* poolRoot = engine::GameObject::Create(panels::kPoolRoot, root->transform());
    engine::GameObject* logical =
        engine::GameObject::Create(panels::kLogicalManager, root->transform());

    auto* gameRoot = root->AddComponent<GameRoot>();
    gameRoot->MainSceneName = SceneNames::kMenu;
    gameRoot->pubChannel = PubChannel::TapTap;
    gameRoot->isVibrate = true;
    gameRoot->logicalManger = logical;

    // Attachment order is initialisation order.
    root->AddComponent<EventManager>();
    root->AddComponent<ResManager>();
    root->AddComponent<PoolManager>()->PoolRoot = poolRoot;
    root->AddComponent<LoadSceneManager>();
    auto* ui = root->AddComponent<UIManager>();
    auto* config = root->AddComponent<ConfigManager>();
    root->AddComponent<AudioManager>();
    auto* localization = root->AddComponent<LocalizationManager>();
    root->AddComponent<GuideManager>();
    root->AddComponent<SDKManager>();
    root->AddComponent<MonoManager>();
    root->AddComponent<TimerManager>();
    // The player's data: the save facade, then its owner, which loads or creates the record
    // when it is created (after GameRoot has initialised the managers above).
    root->AddComponent<VeskStudio::Frame::_03_System::_01_Save::DataManager>();
    root->AddComponent<GameDataManager>();
    // The shop's free refresh comes once every four hours.
    root->AddComponent<ShopRefreshManager>()->hours = 4;

    auto* holder = root->AddComponent<ConfigDataHolder>();
    holder->data = std::move(data);
    g_config = holder->data.get();
    PublishConfig(*config, *holder->data);
    BuildSdkRoot(root);
    AuthorFonts(holder->fonts);
    localization->FontSo = &holder->fonts;

    BuildUiRoot(root->transform(), *ui);
    ui->uiPrivacyPanelPrefab = &PrivacyPanelPrefab();
    GameRoot::onSceneLoadedHandOff = &StartUpHandOff::Run;
    // Persistent, and subscribed on its first frame: before the main scene's load reports done.
    RegisterPanels(*logical->AddComponent<UI_LogicalManager>());
    AddFirstStartGuide(*logical);
}

}  // namespace content
