#pragma once
// UI_SCItem: one card of the collection. An unlocked bracelet's card shows its picture; a
// made bracelet's card shows its beads' pictures, one image per slot. Tapping a card asks
// the collection panel to open its 3D view.

#include "Scripts/UI/UISCItemType.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DiyScData;

namespace engine {
class Sprite;
}

class UI_SCItem : public engine::Behaviour {
  public:
    UISCItemType scType = UISCItemType::UNLOCKED;
    int32_t scId = 0;  ///< the bracelet number, or the workshop record's id
    engine::Ref<engine::ui::Image> itemImage;
    /// The line under the picture: the bracelet's own name.
    engine::Ref<engine::ui::Text> captionText;
    engine::Ref<engine::ui::Button> itemBtn;
    std::vector<engine::Ref<engine::ui::Image>> scBallImages;
    std::shared_ptr<DiyScData> diyScData;

    void SetItem(int32_t scId, engine::Sprite* sprite, UISCItemType _type);
    /// Nothing when the record is absent.
    void SetItem(int32_t _scId, UISCItemType _type, std::shared_ptr<DiyScData> _diyScData);
    void OnBtnClick();

  protected:
    void OnStart() override;
    void OnDestroy() override;

    /// The caption of a made bracelet: numbered, as the workshop numbers them.
    static std::string MadeName(int32_t id);

  private:
    bool wired_ = false;
};
