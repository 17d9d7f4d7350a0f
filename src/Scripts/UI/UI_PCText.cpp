#include "Scripts/UI/UI_PCText.h"

#include "Tools/03_Extension/VeskExtention.h"

using VeskStudio::Tools::VeskExtention;

void UI_PCText::OnEnable() {
    CallLater(kLifeSeconds, [this] { PushToPool(); });
}

void UI_PCText::SetupText(const std::string& _text) {
    if (!text || !animator) return;
    text->SetText(_text);
    animator->Play(kMoveState);
}

void UI_PCText::PushToPool() {
    if (VeskStudio::Frame::_02_Manager::PoolManager::Instance)
        VeskExtention::GameObjectPushPool(this);
}
