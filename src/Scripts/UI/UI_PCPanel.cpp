#include "Scripts/UI/UI_PCPanel.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/ButtonWiring.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/DiyScData.h"
#include "Scripts/GameSounds.h"
#include "Scripts/GameVibration.h"
#include "Scripts/Managers/BallSwitchManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/ScUnlockStatus.h"
#include "Scripts/So/DiyBallConfigSo.h"
#include "Scripts/So/SCMeshMatConfigSo.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_PCText.h"
#include "Scripts/UI/UI_SCItem.h"
#include "Tools/02_SimpleUtils/SimpleRotate.h"
#include "Tools/03_Extension/VeskExtention.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>

#include <charconv>

using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PoolManager;
using VeskStudio::Frame::_02_Manager::UIManager;
using VeskStudio::Tools::VeskExtention;
using VeskStudio::Tools::_02_SimpleUtils::SimpleRotate;

namespace {

constexpr float kFullFill = 5.0f;
const glm::vec4 kOpaqueWhite{1.0f};

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The aliasing constructor with an empty owner gives a shared_ptr that points at the asset but has
// no reference count, so dropping the last copy deletes nothing.
template <class T>
std::shared_ptr<T> Borrowed(T* asset) {
    // Configuration assets live for the whole run; the renderer only borrows them.
    return std::shared_ptr<T>(std::shared_ptr<T>(), asset);
}

/// Turns `target` to `rotation` along the short arc: Euler angles read back from a
/// rotation are ambiguous, so the tween runs on the arc, not on the angles.
void TurnTo(engine::Transform* target, glm::quat rotation, float seconds) {
    engine::Tween::KillTweensOf(target);
    const glm::quat from = target->rotation();
    engine::Ref<engine::Transform> ref(target);
    engine::Tween::To<float>(
        target, [] { return 0.0f; },
        [ref, from, rotation](const float& t) {
            if (engine::Transform* live = ref.Get())
                live->SetRotation(glm::slerp(from, rotation, t));
        },
        1.0f, seconds);
}

// A layer belongs to a single object, so the whole hierarchy is walked; changing only the root
// would leave child meshes on their old layer.
void SetLayerDeep(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (const auto& child : go.children()) SetLayerDeep(*child, layer);
}

PoolManager* Pool() {
    return PoolManager::Instance.Get();
}

}  // namespace

// ---- life ---------------------------------------------------------------------------

void UI_PCPanel::OnStart() {
    playerData = GameDataManager::Instance ? GameDataManager::Instance->GetPlayerData() : nullptr;
    if (!backBtn || !unlockBtn || !diyBtn || !textBtn || !textEditorBtn || !noneTextBtn ||
        !diyTextBtn)
        return;
    WireButtons(true);
    OnUnlockBtnClick();
    transform()->SetLocalPosition({0.0f, 0.0f, localPositionOffset});
    if (EventManager* bus = EventManager::Instance.Get()) {
        subscriptions_.Add<engine::Mesh*, engine::Texture*, UISCItemType>(
            *bus, ProjectConst::OnStartPCForUnlock,
            engine::Bind(this, &UI_PCPanel::OnStartPCForUnlock));
        subscriptions_.Add<std::vector<int32_t>, UISCItemType>(
            *bus, ProjectConst::OnStartPCForDiy, engine::Bind(this, &UI_PCPanel::OnStartPCForDiy));
    }
    minSwipeDistance = swipeDistance * static_cast<float>(engine::Screen::width());
    SetActive(textBtnContainer, false);
    textBtn->gameObject()->SetActive(false);
    if (playerData && !playerData->lastPCEditorText.empty()) {
        currentText = playerData->lastPCEditorText + kTextSuffix;
        isShowcurrentText = true;
    }
}

void UI_PCPanel::OnDestroy() {
    subscriptions_.RemoveAll();
    if (buttonsWired_) WireButtons(false);
}

// One table serves both adding and removing, so a button added here is also taken off again when
// the panel goes.
void UI_PCPanel::WireButtons(bool wire) {
    VeskStudio::Frame::_02_Manager::WireButtons<UI_PCPanel>(
        this,
        {{backBtn.Get(), &UI_PCPanel::OnBackBtnClick},
         {unlockBtn.Get(), &UI_PCPanel::OnUnlockBtnClick},
         {diyBtn.Get(), &UI_PCPanel::OnDiyBtnClick},
         {textBtn.Get(), &UI_PCPanel::OnTextBtnClick},
         {textEditorBtn.Get(), &UI_PCPanel::OnTextEditorBtnClick},
         {noneTextBtn.Get(), &UI_PCPanel::OnNoneTextBtnClick},
         {diyTextBtn.Get(), &UI_PCPanel::OnDiyTextBtnClick}},
        wire);
    buttonsWired_ = wire;
}

// ---- tabs and cards -----------------------------------------------------------------

void UI_PCPanel::OnUnlockBtnClick() {
    GameSounds::PlayButtonClick();
    OnBtnClicked(true, false);
    ClearItemContainer();
    GetAndSetUnlockScItems();
    SetHintText();
}

void UI_PCPanel::OnDiyBtnClick() {
    GameSounds::PlayButtonClick();
    OnBtnClicked(false, true);
    ClearItemContainer();
    GetAndSetDiyScItems();
    SetHintText();
}

void UI_PCPanel::OnBtnClicked(bool unlockBtnClick, bool diyBtnClick) {
    auto paint = [this](engine::ui::Image* image, engine::ui::Text* caption, bool chosen) {
        if (image) image->SetSprite(chosen ? highlightSprite : normalSprite);
        if (caption) caption->color = chosen ? highlightColor : normalColor;
    };
    paint(unlockBtnImage.Get(), unlockText.Get(), unlockBtnClick);
    paint(diyBtnImage.Get(), diyText.Get(), diyBtnClick);
}

void UI_PCPanel::ClearItemContainer() {
    // A tab change ends the previous tab's clear and fill: the new clear takes every card
    // there is now, and no card of the old tab arrives after it.
    StopRoutine(clearCards_);
    StopRoutine(fillCards_);
    if (!scItemContainer) return;
    std::vector<engine::Ref<engine::GameObject>> cards;
    for (int i = 0; i < scItemContainer->childCount(); ++i)
        cards.emplace_back(scItemContainer->GetChild(i)->gameObject());
    clearCards_ = StartRoutine(DoClearItemContainer(std::move(cards)));
}

engine::Routine UI_PCPanel::DoClearItemContainer(
    std::vector<engine::Ref<engine::GameObject>> cards) {
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (!Pool() || !scItemContainer) co_return;
        engine::GameObject* go = card->Get();
        if (go && go->transform()->parent() == scItemContainer.Get())
            VeskExtention::GameObjectPushPool(go);
        co_await engine::NextFrame{};
    }
    // The hint was judged while old cards were still leaving: judge it again on the new list.
    SetHintText();
}

void UI_PCPanel::GetAndSetUnlockScItems() {
    if (!playerData) return;
    std::vector<std::shared_ptr<ScUnlockStatus>> unlocked;
    for (const auto& status : playerData->Unlocks)
        if (status && status->Unlocked) unlocked.push_back(status);
    fillCards_ = StartRoutine(DoSetUnlockItems(std::move(unlocked)));
}

engine::Routine UI_PCPanel::DoSetUnlockItems(
    std::vector<std::shared_ptr<ScUnlockStatus>> unlockedList) {
    const SCMeshMatConfigSo* config =
        ConfigManager::Instance ? ConfigManager::Instance->SCMeshMatConfig : nullptr;
    for (const auto& status : unlockedList) {
        const SCObject* bracelet = config ? config->GetScObject(status->Id) : nullptr;
        if (!bracelet || !scItemPrefab || !scItemContainer || !Pool()) co_return;
        int32_t id = 0;
        std::from_chars(status->Id.data(), status->Id.data() + status->Id.size(), id);
        if (auto* card =
                Pool()->GetGameObject<UI_SCItem>(*scItemPrefab, scItemContainer->gameObject()))
            card->SetItem(id, bracelet->SCSprite, UISCItemType::UNLOCKED);
        co_await engine::Seconds{0.1f};
    }
}

void UI_PCPanel::GetAndSetDiyScItems() {
    if (!playerData) return;
    std::vector<std::shared_ptr<DiyScData>> finished;
    for (const auto& record : playerData->DiyScDatas)
        if (record && record->isFinished) finished.push_back(record);
    fillCards_ = StartRoutine(DoSetDiyScItems(std::move(finished)));
}

engine::Routine UI_PCPanel::DoSetDiyScItems(
    std::vector<std::shared_ptr<DiyScData>> finishedDiySCDdata) {
    for (const auto& record : finishedDiySCDdata) {
        if (!scItemDiyPrefab || !scItemContainer || !Pool()) co_return;
        if (auto* card =
                Pool()->GetGameObject<UI_SCItem>(*scItemDiyPrefab, scItemContainer->gameObject()))
            card->SetItem(record->id, UISCItemType::DIY, record);
        co_await engine::Seconds{0.1f};
    }
}

void UI_PCPanel::SetHintText() {
    if (!hintText || !scItemContainer) return;
    hintText->gameObject()->SetActive(scItemContainer->childCount() == 0);
}

// ---- the 3D view --------------------------------------------------------------------

void UI_PCPanel::EnterPcView(UISCItemType type) {
    scType = type;
    SetActive(frameObject, false);
    if (bgImage) {
        engine::Tween::KillTweensOf(bgImage.Get());
        engine::Tween::Color(bgImage.Get(), pcViewBackdropColor, kBackgroundSeconds);
    }
    isOnPc = true;
    AllowBeadSwitch(false);
    if (textBtn) textBtn->gameObject()->SetActive(true);
}

void UI_PCPanel::OnStartPCForUnlock(engine::Mesh* mesh, engine::Texture* texture,
                                    UISCItemType type) {
    EnterPcView(type);
    if (!mesh || !texture || !pcTarget) return;
    if (!pcTarget->activeSelf()) {
        pcTarget->SetActive(true);
        SetActive(pcTargetForDiy, false);
    }
    auto* filter = pcTarget->GetComponentInChildren<engine::MeshFilter>();
    auto* renderer = pcTarget->GetComponentInChildren<engine::MeshRenderer>();
    if (filter) filter->mesh = Borrowed(mesh);
    if (renderer && renderer->material) {
        renderer->material->mainTexture = Borrowed(texture);
        renderer->material->SetFloat(kFillAmount, kFullFill);
    }
}

void UI_PCPanel::OnStartPCForDiy(std::vector<int32_t> ballIds, UISCItemType type) {
    EnterPcView(type);
    if (!pcTargetForDiy) return;
    if (!pcTargetForDiy->activeSelf()) {
        pcTargetForDiy->SetActive(true);
        SetActive(pcTarget, false);
    }
    // The handle is kept so that LeavePcView can stop a build that is still running.
    buildBeads_ = StartRoutine(DoStartPCForDiy(std::move(ballIds)));
}

engine::Routine UI_PCPanel::DoStartPCForDiy(std::vector<int32_t> ballIds) {
    const DiyBallConfigSo* beads =
        ConfigManager::Instance ? ConfigManager::Instance->DiyBallConfig : nullptr;
    for (size_t i = 0; i < pcTargetForDiyTrans.size() && i < ballIds.size(); ++i) {
        const DiyBallObject* bead = beads ? beads->GetBallObject(ballIds[i]) : nullptr;
        engine::Transform* slot = pcTargetForDiyTrans[i].Get();
        if (!bead || !bead->prefab3D || !slot || !Pool() || !pcTargetForDiy) co_return;
        engine::GameObject* ball = Pool()->GetGameObject(*bead->prefab3D, slot->gameObject());
        if (!ball) co_return;
        if (auto* spin = ball->GetComponent<SimpleRotate>()) spin->StopRotate();
        // Seen by the view's own camera while it is here; the pool gets the layer back.
        beadLayers_.emplace_back(engine::Ref<engine::GameObject>(ball), ball->layer());
        SetLayerDeep(*ball, pcTargetForDiy->layer());
        ball->transform()->SetLocalPosition(glm::vec3(0.0f));
        ball->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ball->transform()->SetLocalScale(glm::vec3(1.0f));  // a bead from the pool grows again
        engine::Tween::Scale(ball->transform(), kBeadScale, kBeadGrowSeconds);
        co_await engine::NextFrame{};
    }
}

void UI_PCPanel::LeavePcView() {
    // Beads still to come would land on slots nobody empties any more.
    StopRoutine(buildBeads_);
    SetActive(pcTarget, false);
    SetActive(pcTargetForDiy, false);
    SetActive(frameObject, true);
    if (bgImage) {
        engine::Tween::KillTweensOf(bgImage.Get());
        engine::Tween::Color(bgImage.Get(), kOpaqueWhite, kBackgroundSeconds);
    }
    isOnPc = false;
    AllowBeadSwitch(true);
    // Comes after the build has been stopped, so the slots are emptied once and no further bead
    // arrives. Only the self-made kind has pooled beads to give back.
    if (scType == UISCItemType::DIY) ReturnDiyBeads();
    SetActive(textBtnContainer, false);
    if (textBtn) textBtn->gameObject()->SetActive(false);
}

void UI_PCPanel::ReturnDiyBeads() {
    for (const auto& slot : pcTargetForDiyTrans) {
        // Slots the build never reached are empty and are passed over.
        if (!slot || slot->childCount() == 0 || !Pool()) continue;
        engine::GameObject* bead = slot->GetChild(0)->gameObject();
        // A bead returned while still growing would keep being scaled by this tween after it had
        // gone back to the pool.
        engine::Tween::KillTweensOf(bead->transform());
        // The stored layer is that of the bead's root and is applied to its children as well.
        for (const auto& [ref, layer] : beadLayers_)
            if (ref.Get() == bead) SetLayerDeep(*bead, layer);
        VeskExtention::GameObjectPushPool(bead);
    }
    beadLayers_.clear();
}

// Bead switching is turned off while the 3D view is open and turned on again when it is left.
void UI_PCPanel::AllowBeadSwitch(bool allowed) {
    if (BallSwitchManager::Instance) BallSwitchManager::Instance->SetCanSwitch(allowed);
}

// ---- swiping ------------------------------------------------------------------------

void UI_PCPanel::OnPointerDown(const engine::ui::PointerEvent& event) {
    if (isOnPc) startTouchPosition = event.position;
}

// Turns the bracelet in steps during one long drag, not just once on release. With a threshold of
// 108 and a start at x = 600, reaching 480 gives dx = -120 and one turn; the start moves to 480,
// and the next turn needs x below 372.
void UI_PCPanel::OnDrag(const engine::ui::PointerEvent& event) {
    if (!isOnPc) return;
    const float dx = event.position.x - startTouchPosition.x;
    if (std::abs(dx) <= minSwipeDistance) return;
    // Only a leftward drag turns the bracelet. A rightward one past the threshold just moves the
    // start point, so the next leftward swipe is measured from there.
    if (dx < 0.0f) RotateObject(kTurnDegrees);
    startTouchPosition = event.position;
}

void UI_PCPanel::RotateObject(float angle) {
    totalXRotation += angle;
    engine::GameObject* target =
        scType == UISCItemType::DIY ? pcTargetForDiy.Get() : pcTarget.Get();
    const glm::vec3 euler = scType == UISCItemType::DIY ? glm::vec3(0.0f, 0.0f, -totalXRotation)
                                                        : glm::vec3(totalXRotation, 90.0f, 90.0f);
    if (target) TurnTo(target->transform(), glm::quat(glm::radians(euler)), kTurnSeconds);
    GameSounds::PlayBeadsMove();
    if (isShowcurrentText) ShowFloatingText();
    Vibrate();
}

void UI_PCPanel::ShowFloatingText() {
    if (!PCTextPrefab || !textParent || !Pool()) return;
    // Quick swipes would stack their texts into one unreadable pile: the newest replaces
    // the one still rising.
    if (UI_PCText* last = floatingText_.Get(); last && last->gameObject()->activeSelf())
        last->PushToPool();
    floatingText_ = nullptr;
    if (auto* text = Pool()->GetGameObject<UI_PCText>(*PCTextPrefab, textParent->gameObject())) {
        text->SetupText(currentText);
        floatingText_ = text;
    }
}

void UI_PCPanel::Vibrate() {
    GameVibration::Vibrate(kVibrationMs);
}

// ---- the text menu ------------------------------------------------------------------

void UI_PCPanel::OnTextBtnClick() {
    GameSounds::PlayButtonClick();
    // The editor is closed on each press, so reopening the menu starts with the choices and not
    // with a half-finished edit.
    SetActive(textEditor, false);
    if (textBtnContainer) textBtnContainer->SetActive(!textBtnContainer->activeSelf());
}

void UI_PCPanel::OnDiyTextBtnClick() {
    GameSounds::PlayButtonClick();
    SetActive(textBtnContainer, true);
    if (!textEditor) return;
    textEditor->SetActive(true);
    // Offers the last saved text for editing, without the suffix that is added for display.
    if (inputField && playerData && !playerData->lastPCEditorText.empty())
        inputField->SetText(playerData->lastPCEditorText);
}

void UI_PCPanel::OnTextEditorBtnClick() {
    GameSounds::PlayButtonClick();
    // Confirming an empty field changes nothing: the previous caption stays and the menu just
    // closes. Removing the caption is the job of OnNoneTextBtnClick.
    if (inputField && !inputField->text().empty()) {
        currentText = inputField->text() + kTextSuffix;
        isShowcurrentText = true;
        if (playerData) playerData->lastPCEditorText = inputField->text();
        Save();
    }
    SetActive(textEditor, false);
    SetActive(textBtnContainer, false);
}

void UI_PCPanel::OnNoneTextBtnClick() {
    GameSounds::PlayButtonClick();
    if (textBtnContainer && textBtnContainer->activeSelf()) {
        textBtnContainer->SetActive(false);
        SetActive(textEditor, false);
    }
    // Both the live caption and the saved one are cleared; if the record kept its text, OnStart
    // would bring the caption back the next time the panel opens.
    currentText.clear();
    isShowcurrentText = false;
    if (playerData) playerData->lastPCEditorText.clear();
    Save();
}

// ---- back ---------------------------------------------------------------------------

void UI_PCPanel::OnBackBtnClick() {
    GameSounds::PlayButtonClick();
    // In the 3D view, back returns to the cards and keeps the panel open; a second press, from the
    // list, hides it.
    if (isOnPc) {
        LeavePcView();
        return;
    }
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (registry && registry->GetPCPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetPCPanel());
}

void UI_PCPanel::Save() {
    if (GameDataManager::Instance) GameDataManager::Instance->SavePlayerData();
}
