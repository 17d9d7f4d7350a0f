#include "Frame/02_Manager/11_Timer/TimerManager.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/11_Timer/TimersFile.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/serialization/JsonFile.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace VeskStudio::Frame::_02_Manager {

using _01_Base::GameConst;
using engine::Log;

namespace {

void Raise(const std::string& eventName, const std::string& timerId) {
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger<std::string>(eventName, timerId);
}

/// The file is a hundred bytes or so per timer, nested three deep; a bigger one is not ours.
constexpr engine::json::FileLimits kTimersFileLimits{1u << 20};

}  // namespace

// ---- operations ----------------------------------------------------------------------

void TimerManager::SetTimer(const std::string& timerId, float duration) {
    // An existing entry is reused, and the id is appended only when it is new, so creationOrder_
    // never lists it twice.
    auto [it, fresh] = timers.try_emplace(timerId);
    if (fresh) creationOrder_.push_back(timerId);
    TimerData& timer = it->second;
    timer.targetTime = duration;
    timer.isRunning = true;
    // The old routine must stop before a new one starts; otherwise both would subtract frame time
    // and the timer would run at double speed.
    if (timer.routine) StopRoutine(timer.routine);
    StartCountdown(timerId, timer);
}

void TimerManager::PauseTimer(const std::string& timerId) {
    TimerData* timer = Find(timerId);
    if (!timer) return;
    timer->isRunning = false;
    if (timer->routine) {
        StopRoutine(timer->routine);
        // Clearing the handle is what allows ResumeTimer to start a new countdown.
        timer->routine = {};
    }
}

void TimerManager::ResumeTimer(const std::string& timerId) {
    TimerData* timer = Find(timerId);
    // A timer already running is left alone, so it never gets a second routine.
    if (!timer || timer->isRunning) return;
    timer->isRunning = true;
    // A handle is kept after its routine ends by itself, so a timer that completed stays
    // complete here.
    if (!timer->routine) StartCountdown(timerId, *timer);
}

// An unknown id gives -1, which sets it apart from a completed timer at 0.
float TimerManager::GetRemainingTime(const std::string& timerId) const {
    auto it = timers.find(timerId);
    return it == timers.end() ? -1.0f : it->second.targetTime;
}

std::string TimerManager::GetRemainingTimeWithHmsFormat(const std::string& timerId) const {
    // Capped so that a damaged timer cannot overflow the whole-number parts.
    const double t = std::min<double>(GetRemainingTime(timerId), 1e15);
    // Covers completed timers and also unknown ids, whose remaining time is -1.
    if (t <= 0) return "00:00:00";
    // Fractions are dropped: 3725.9 s gives 1 hour, 125.9 / 60 gives 2 minutes and 5.9 gives 5
    // seconds, so "01:02:05". Hours are not wrapped into days; 360000 s prints as "100:00:00".
    const auto hours = static_cast<int64_t>(std::floor(t / 3600.0));
    const auto minutes = static_cast<int64_t>(std::floor(std::fmod(t, 3600.0) / 60.0));
    const auto seconds = static_cast<int64_t>(std::floor(std::fmod(t, 60.0)));
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

// ---- countdown -----------------------------------------------------------------------

void TimerManager::StartCountdown(const std::string& timerId, TimerData& timer) {
    // A timer of 0 s or less completes inside StartRoutine and still keeps the handle.
    timer.routine = StartRoutine(TimerCoroutine(timerId));
}

engine::Routine TimerManager::TimerCoroutine(std::string timerId) {
    TimerData* timer = Find(timerId);  // map nodes stay put, and timers are never removed
    if (!timer) co_return;
    while (timer->targetTime > 0 && timer->isRunning) {
        co_await engine::NextFrame{};
        // Real time: the making time and the cool-downs run on while a video pauses the game.
        timer->targetTime -= engine::Time::unscaledDeltaTime();
        Raise(GameConst::TimerTick, timerId);
    }
    if (timer->targetTime <= 0) {
        timer->targetTime = 0;
        timer->isRunning = false;
        Raise(GameConst::TimerComplete, timerId);
    }
}

TimerData* TimerManager::Find(const std::string& timerId) {
    auto it = timers.find(timerId);
    return it == timers.end() ? nullptr : &it->second;
}

// ---- saving --------------------------------------------------------------------------

void TimerManager::SaveTimers() {
    if (fileHeld_) return;  // it could not be read: it may hold timers we do not know
    Wrapper<TimerSaveData> wrapper;
    for (const std::string& id : creationOrder_) {
        const TimerData& timer = timers.at(id);
        if (timer.targetTime > 0)
            wrapper.Items.push_back(
                {id, timer.targetTime, timer.isRunning, engine::Clock::UtcNowTicks()});
    }
    // Replaced whole: a failed or interrupted write leaves the previous file as it was.
    const auto path = engine::Application::persistentDataPath() / TimersFileName;
    const engine::IoStatus status = engine::WriteFileAtomically(path, TimersFile::ToJson(wrapper));
    if (!status && !saveFailing_) Log::Error("Failed to save timers: {}", status.message);
    if (status && saveFailing_) Log::Info("The timers are saved again.");
    saveFailing_ = !status;
}

// ---- loading -------------------------------------------------------------------------

void TimerManager::LoadTimers() {
    using Status = engine::json::FileRead::Status;
    const auto path = engine::Application::persistentDataPath() / TimersFileName;
    const engine::json::FileRead file = engine::json::ReadFile(path, kTimersFileLimits);
    switch (file.status) {
        case Status::Missing:
            return;
        case Status::Empty:
            return Log::Error("Timers file is empty.");
        case Status::Refused:
            if (file.unreadable) return HoldFile(file.message);
            return SetFileAside("Failed to load timers: " + file.message);
        case Status::Malformed:
            return SetFileAside("Failed to load timers: " + file.message);
        case Status::Ok:
            break;
    }
    Wrapper<TimerSaveData> wrapper;
    std::string error;
    switch (TimersFile::ReadItems(*file.value, wrapper, error)) {
        case TimersFile::Status::Empty:
        case TimersFile::Status::NotAWrapper:
            return SetFileAside("Failed to deserialize timers data.");
        case TimersFile::Status::Malformed:
            return SetFileAside("Failed to load timers: " + error);
        case TimersFile::Status::Ok:
            break;
    }
    const int64_t now = engine::Clock::UtcNowTicks();
    for (size_t i = 0; i < wrapper.Items.size(); ++i) {
        const TimerSaveData& saved = wrapper.Items[i];
        if (saved.targetTime <= 0) continue;
        if (timers.count(saved.timerId))
            return SetFileAside(
                fmt::format("Failed to load timers: item {} repeats the id of a loaded timer", i));
        AddLoadedTimer(saved, now);
    }
}

// The file could not be opened (permissions, the disk): the next start may read it, so it
// stays as it is and this run's timers count in memory only.
void TimerManager::HoldFile(const std::string& why) {
    fileHeld_ = true;
    Log::Error(
        "Failed to load timers: {}; the file is left as it is and the timers of this run are not "
        "saved",
        why);
}

// No timers file of ours: what it held is kept aside, never overwritten, and the next save
// starts a fresh one. `why` quotes nothing of the file.
void TimerManager::SetFileAside(const std::string& why) {
    const auto path = engine::Application::persistentDataPath() / TimersFileName;
    engine::IoStatus status;
    if (const auto aside = engine::MoveAside(path, ".corrupt", &status))
        Log::Error("{} The file is moved aside as {}.", why, aside->filename().string());
    else
        Log::Error("{} It cannot be moved aside: {}", why, status.message);
}

void TimerManager::AddLoadedTimer(const TimerSaveData& saved, int64_t nowTicks) {
    // In doubles: a timestamp from a damaged file must not overflow the subtraction.
    const double elapsed =
        (static_cast<double>(nowTicks) - static_cast<double>(saved.saveTimestamp)) /
        engine::TimeSpan::TicksPerSecond;
    // Creates the entry; LoadTimers has already ruled out an existing id, so the append below adds
    // no duplicate.
    TimerData& timer = timers[saved.timerId];
    creationOrder_.push_back(saved.timerId);
    // With 100 s saved, 40 s away leaves 60. After 130 s the result is -30, and a running timer
    // then completes as soon as its countdown starts, raising TimerComplete during the load.
    timer.targetTime = static_cast<float>(saved.targetTime - elapsed);
    timer.isRunning = saved.isRunning;
    // A paused timer keeps an empty handle, so ResumeTimer can start it later.
    if (timer.isRunning) StartCountdown(saved.timerId, timer);
}

}  // namespace VeskStudio::Frame::_02_Manager
