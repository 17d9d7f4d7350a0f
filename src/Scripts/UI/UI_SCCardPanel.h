#pragma once
// UI_SCCardPanel: the card that announces an unlocked bracelet with its picture and name;
// its collect button closes it.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Sprite;
}

class UI_SCCardPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Text> scNameText;
    engine::Ref<engine::ui::Image> scContainer;
    engine::Ref<engine::ui::Button> collectBtn;

    void SetupCardPanel(const std::string& scNname, engine::Sprite* scSprite);
    void OnCollectBtnClicked();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool wired_ = false;
};
