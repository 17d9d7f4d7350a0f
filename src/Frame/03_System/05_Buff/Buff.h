#pragma once
// Buff: one active buff on a character, a plain object from the pool. The controller
// starts it, adds layers, ticks it and lets it go.

#include "Frame/03_System/03_Stat/CharacterStat.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>

namespace VeskStudio::Frame::_03_System::_05_Buff {

class BuffConfig;

class Buff {
  public:
    using Callback = std::function<void(Buff&)>;

    const BuffConfig* config() const { return config_; }
    float destroyTimer() const { return destroyTimer_; }
    float periodicTimer() const { return periodicTimer_; }
    int32_t layer() const { return layer_; }
    _03_Stat::CharacterStat* sourceStat() const { return sourceStat_.Get(); }

    void Setup(const BuffConfig* config, _03_Stat::CharacterStat* source, Callback onStart,
               Callback onPeriodic, Callback onEnd);
    /// `layer` as given (not clamped), the full duration and period, then the start effect.
    void Start(int32_t layer);
    /// More layers (clamped to the maximum when it stacks) and the full duration again.
    void AddLayers(int32_t added);
    /// One frame: the periodic effect when its time comes; true when the buff has ended
    /// (its end effect has run).
    bool Tick(float deltaTime);
    /// Forgets the configuration and callbacks before going back to the pool.
    void Clear();

  private:
    const BuffConfig* config_ = nullptr;
    float destroyTimer_ = 0.0f;
    float periodicTimer_ = 0.0f;
    int32_t layer_ = 0;
    engine::Ref<_03_Stat::CharacterStat> sourceStat_;
    Callback onStart, onPeriodic, onEnd;
};

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
