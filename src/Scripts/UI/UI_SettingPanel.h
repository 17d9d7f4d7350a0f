#pragma once
// UI_SettingPanel: the music, sound and vibration switches (each saved at once), the
// game's version and the player's user id.

#include "Scripts/PlayerSetting.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

class UI_SettingPanel : public engine::Behaviour {
  public:
    static constexpr const char* kVersionPrefix = "版本号：";

    engine::Ref<engine::ui::Button> closeBtn, BgmBtn, SfxBtn, VibrationBtn;
    engine::Ref<engine::ui::Image> BgmImage, SfxImage, VibrationImage;
    const engine::Sprite* BgmBtnOnSprite = nullptr;
    const engine::Sprite* BgmBtnOffSprite = nullptr;
    const engine::Sprite* SfxBtnOnSprite = nullptr;
    const engine::Sprite* SfxBtnOffSprite = nullptr;
    const engine::Sprite* vibrationBtnOnSprite = nullptr;
    const engine::Sprite* vibrationBtnOffSprite = nullptr;
    engine::Ref<engine::ui::Text> versionCodeText, userIDText;
    std::shared_ptr<PlayerSetting> _playerSetting;

    void Refresh();
    void OnclickCloseBtn();
    void OnbgmClickBtn();
    void OnsfxClickBtn();
    void OnvibrationClickBtn();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool AllButtons() const { return closeBtn && BgmBtn && SfxBtn && VibrationBtn; }
    void Save();
    bool wired_ = false;
};
