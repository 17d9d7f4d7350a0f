#include "Scripts/UI/UI_SCItem.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/DiyScData.h"
#include "Scripts/GameSounds.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/DiyBallConfigSo.h"
#include "Scripts/So/SCMeshMatConfigSo.h"

using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;

namespace {

/// Pictures belong to the configuration, which outlives every card.
void ShowSprite(engine::ui::Image& image, engine::Sprite* sprite) {
    image.SetSprite(static_cast<const engine::Sprite*>(sprite));
}

}  // namespace

void UI_SCItem::OnStart() {
    if (!itemBtn) return;
    itemBtn->onClick.Add(engine::Bind(this, &UI_SCItem::OnBtnClick));
    wired_ = true;
}

void UI_SCItem::OnDestroy() {
    if (wired_ && itemBtn) itemBtn->onClick.Remove(engine::Bind(this, &UI_SCItem::OnBtnClick));
    wired_ = false;
}

void UI_SCItem::SetItem(int32_t id, engine::Sprite* sprite, UISCItemType _type) {
    if (itemImage) ShowSprite(*itemImage, sprite);
    scType = _type;
    scId = id;
    const SCMeshMatConfigSo* bracelets =
        ConfigManager::Instance ? ConfigManager::Instance->SCMeshMatConfig : nullptr;
    const SCObject* bracelet = bracelets ? bracelets->GetScObject(std::to_string(id)) : nullptr;
    if (captionText && bracelet) captionText->SetText(bracelet->Name);
}

std::string UI_SCItem::MadeName(int32_t id) {
    return "手作" + std::to_string(id) + "号";
}

void UI_SCItem::SetItem(int32_t _scId, UISCItemType _type, std::shared_ptr<DiyScData> _diyScData) {
    if (!_diyScData) return;
    scId = _scId;
    scType = _type;
    diyScData = std::move(_diyScData);
    if (scType != UISCItemType::DIY) return;
    if (captionText) captionText->SetText(MadeName(diyScData->id));
    const DiyBallConfigSo* beads =
        ConfigManager::Instance ? ConfigManager::Instance->DiyBallConfig : nullptr;
    const auto& placed = diyScData->DiyBallObjects;
    for (size_t i = 0; i < scBallImages.size() && i < placed.size(); ++i) {
        const DiyBallObject* bead =
            beads && placed[i] ? beads->GetBallObject(placed[i]->id) : nullptr;
        if (bead && scBallImages[i]) ShowSprite(*scBallImages[i], bead->ballSprite);
    }
}

void UI_SCItem::OnBtnClick() {
    GameSounds::PlayButtonClick();
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    if (scType == UISCItemType::DIY) {
        if (!diyScData) return;
        std::vector<int32_t> ids;
        for (const auto& bead : diyScData->DiyBallObjects)
            if (bead) ids.push_back(bead->id);
        if (!ids.empty())
            bus->EventTrigger<std::vector<int32_t>, UISCItemType>(ProjectConst::OnStartPCForDiy,
                                                                  ids, UISCItemType::DIY);
        return;
    }
    if (scId <= 0 || !ConfigManager::Instance || !ConfigManager::Instance->SCMeshMatConfig) return;
    const SCObject* bracelet =
        ConfigManager::Instance->SCMeshMatConfig->GetScObject(std::to_string(scId));
    if (!bracelet) return;
    bus->EventTrigger<engine::Mesh*, engine::Texture*, UISCItemType>(
        ProjectConst::OnStartPCForUnlock, bracelet->Mesh, bracelet->MatTex, UISCItemType::UNLOCKED);
}
