#pragma once
// UI_Booster: one row of the shop that sells a booster for ball coins. Its buy button
// raises "OnBoosterAdd" with the booster's id and price; the shop answers it with the
// purchase (GameDataManager::SendBoosterToPlayer), which checks the coins.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class UI_Booster : public engine::Behaviour {
  public:
    std::string _id;
    std::string _boosterName;
    std::string _desc;
    int32_t _price = 0;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Button> addBtn;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> descText;
    engine::Ref<engine::ui::Text> priceText;

    /// Fills the row from one booster offer and wires the buy button.
    void SetUpUIBooster(const std::string& id, const std::string& mName, const std::string& desc,
                        int32_t price, engine::Sprite* iconSprite);
    void OnAddBtnClicked();

  protected:
    void OnDestroy() override;
};
