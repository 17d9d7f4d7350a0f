#include "Scripts/UI/UI_ResumeOffer.h"

#include "Frame/02_Manager/07_UI/ButtonWiring.h"
#include "Scripts/BoardResumeRequest.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/GameSounds.h"
#include "Scripts/UI/UI_MainPanel.h"

void UI_ResumeOffer::OnStart() {
    // A damaged file is moved aside here and simply not offered.
    offered_ = BoardSnapshotStore::Read();
    if (confirmPopup) confirmPopup->SetActive(false);
    ShowOffer(offered_.has_value());
    Wire(true);
    if (mainPanel) mainPanel->newGameGate = engine::Bind(this, &UI_ResumeOffer::HoldNewGame);
}

void UI_ResumeOffer::OnDestroy() {
    if (wired_) Wire(false);
}

void UI_ResumeOffer::Wire(bool wire) {
    VeskStudio::Frame::_02_Manager::WireButtons<UI_ResumeOffer>(
        this,
        {{resumeBtn.Get(), &UI_ResumeOffer::OnResumeBtnClicked},
         {confirmYesBtn.Get(), &UI_ResumeOffer::OnConfirmYesBtnClicked},
         {confirmNoBtn.Get(), &UI_ResumeOffer::OnConfirmNoBtnClicked}},
        wire);
    wired_ = wire;
}

void UI_ResumeOffer::ShowOffer(bool shown) {
    if (resumeBtn) resumeBtn->gameObject()->SetActive(shown);
}

void UI_ResumeOffer::HoldNewGame(bool& held) {
    held = InterceptNewGame() || held;
}

bool UI_ResumeOffer::InterceptNewGame() {
    // With no snapshot, or no popup to ask with, the caller goes on and starts the game itself.
    if (!offered_ || !confirmPopup) return false;
    confirmPopup->SetActive(true);
    return true;
}

void UI_ResumeOffer::OnResumeBtnClicked() {
    GameSounds::PlayButtonClick();
    if (!offered_ || !mainPanel) return;
    // The request must be in place before the scene loads. If it is not accepted, the main panel
    // stays as it is.
    if (!BoardResumeRequest::Place(*offered_)) return;
    mainPanel->LoadGameScene();
}

void UI_ResumeOffer::OnConfirmYesBtnClicked() {
    GameSounds::PlayButtonClick();
    // The file and the copy in memory go together, so offered() turns false as well.
    BoardSnapshotStore::Remove();
    offered_.reset();
    ShowOffer(false);
    if (confirmPopup) confirmPopup->SetActive(false);
    if (mainPanel) mainPanel->LoadGameScene();
}

void UI_ResumeOffer::OnConfirmNoBtnClicked() {
    GameSounds::PlayButtonClick();
    if (confirmPopup) confirmPopup->SetActive(false);
}
