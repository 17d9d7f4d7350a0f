#include "Frame/03_System/05_Buff/Buff.h"

#include "Frame/03_System/05_Buff/BuffConfig.h"

#include <algorithm>

namespace VeskStudio::Frame::_03_System::_05_Buff {

void Buff::Setup(const BuffConfig* config, _03_Stat::CharacterStat* source, Callback start,
                 Callback periodic, Callback end) {
    config_ = config;
    sourceStat_ = source;
    onStart = std::move(start);
    onPeriodic = std::move(periodic);
    onEnd = std::move(end);
}

void Buff::Start(int32_t layer) {
    layer_ = layer;
    destroyTimer_ = config_ ? config_->duration : 0.0f;
    periodicTimer_ = config_ ? config_->periodicTime : 0.0f;
    if (onStart) onStart(*this);
}

void Buff::AddLayers(int32_t added) {
    if (!config_) return;
    // With a maximum of 3, layer 2 plus 2 gives 3; a maximum of 1 leaves the layer unchanged.
    if (config_->maxLayer > 1) layer_ = std::clamp(layer_ + added, 0, config_->maxLayer);
    destroyTimer_ = config_->duration;
}

bool Buff::Tick(float deltaTime) {
    if (onPeriodic) {
        periodicTimer_ -= deltaTime;
        if (periodicTimer_ <= 0.0f) {
            onPeriodic(*this);
            // Adding keeps the overshoot: at -0.2 a period of 1 gives 0.8. A long frame still runs
            // the effect only once.
            periodicTimer_ += config_ ? config_->periodicTime : 0.0f;
        }
    }
    destroyTimer_ -= deltaTime;
    if (destroyTimer_ > 0.0f) return false;
    if (onEnd) onEnd(*this);
    return true;
}

void Buff::Clear() {
    config_ = nullptr;
    sourceStat_.Reset();
    onStart = onPeriodic = onEnd = nullptr;
}

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
