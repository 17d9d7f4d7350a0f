#include "Scripts/UI/UI_SettingPanel.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::AudioManager;
using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

void Show(engine::ui::Image* image, bool on, const engine::Sprite* onSprite,
          const engine::Sprite* offSprite) {
    if (image) image->SetSprite(on ? onSprite : offSprite);
}

}  // namespace

void UI_SettingPanel::OnStart() {
    if (GameDataManager::Instance) _playerSetting = GameDataManager::Instance->GetPlayerSetting();
    if (_playerSetting) Refresh();
    if (userIDText) userIDText->SetText(engine::Prefs::GetString(GameConst::UserId));
    if (!AllButtons()) return;
    closeBtn->onClick.Add(engine::Bind(this, &UI_SettingPanel::OnclickCloseBtn));
    BgmBtn->onClick.Add(engine::Bind(this, &UI_SettingPanel::OnbgmClickBtn));
    SfxBtn->onClick.Add(engine::Bind(this, &UI_SettingPanel::OnsfxClickBtn));
    VibrationBtn->onClick.Add(engine::Bind(this, &UI_SettingPanel::OnvibrationClickBtn));
    wired_ = true;
}

void UI_SettingPanel::OnDestroy() {
    if (!wired_ || !AllButtons()) return;
    closeBtn->onClick.Remove(engine::Bind(this, &UI_SettingPanel::OnclickCloseBtn));
    BgmBtn->onClick.Remove(engine::Bind(this, &UI_SettingPanel::OnbgmClickBtn));
    SfxBtn->onClick.Remove(engine::Bind(this, &UI_SettingPanel::OnsfxClickBtn));
    VibrationBtn->onClick.Remove(engine::Bind(this, &UI_SettingPanel::OnvibrationClickBtn));
    wired_ = false;
}

void UI_SettingPanel::Refresh() {
    if (!_playerSetting) return;
    Show(BgmImage.Get(), _playerSetting->isBGMOn, BgmBtnOnSprite, BgmBtnOffSprite);
    Show(SfxImage.Get(), _playerSetting->isSFXOn, SfxBtnOnSprite, SfxBtnOffSprite);
    Show(VibrationImage.Get(), _playerSetting->isVibrationOn, vibrationBtnOnSprite,
         vibrationBtnOffSprite);
    if (versionCodeText) versionCodeText->SetText(kVersionPrefix + _playerSetting->versionCode);
}

void UI_SettingPanel::OnclickCloseBtn() {
    GameSounds::PlayButtonClick();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (registry && registry->GetSettingPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetSettingPanel());
}

void UI_SettingPanel::OnbgmClickBtn() {
    GameSounds::PlayButtonClick();
    if (!_playerSetting) return;
    _playerSetting->isBGMOn = !_playerSetting->isBGMOn;
    Refresh();
    if (AudioManager::Instance)
        AudioManager::Instance->SetBGMVolume(_playerSetting->isBGMOn ? 1.0f : 0.0f);
    Save();
}

void UI_SettingPanel::OnsfxClickBtn() {
    GameSounds::PlayButtonClick();
    if (!_playerSetting) return;
    _playerSetting->isSFXOn = !_playerSetting->isSFXOn;
    Refresh();
    if (AudioManager::Instance)
        AudioManager::Instance->SetSOUNDVolume(_playerSetting->isSFXOn ? 1.0f : 0.0f);
    Save();
}

void UI_SettingPanel::OnvibrationClickBtn() {
    GameSounds::PlayButtonClick();
    if (!_playerSetting) return;
    _playerSetting->isVibrationOn = !_playerSetting->isVibrationOn;
    Refresh();
    if (_playerSetting->isVibrationOn) engine::Application::Vibrate(30);
    Save();
}

void UI_SettingPanel::Save() {
    if (GameDataManager::Instance) GameDataManager::Instance->SavePlayerSetting(_playerSetting);
}
