#pragma once
// TimerManager: named countdowns that survive the application being closed.
//
// Each running timer counts down once per frame in a routine of this manager, raising
// "TimerTick" (id) every counted frame and "TimerComplete" (id) once. When the application
// goes to the background or quits, the timers with time left go to "timers.json" with a
// UTC timestamp; on the next start (this manager's first frame) they come back with the
// time spent away taken off, so they keep running in real time.
//
// A file that is no timers file is moved aside ("timers.json.corrupt", numbered when
// taken) and the next save starts afresh; one that is there but cannot be opened is left
// alone, and the timers of that run count in memory only. No line quotes the file.

#include "Frame/02_Manager/11_Timer/TimerData.h"
#include "Frame/02_Manager/11_Timer/TimerSaveData.h"
#include "Frame/02_Manager/11_Timer/Wrapper.h"
#include "Frame/02_Manager/ManagerBase.h"
#include "engine/routine/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class TimerManager : public ManagerBase<TimerManager> {
  public:
    static inline const std::string TimersFileName = "timers.json";

    /// Creates the timer if new, sets it to `duration` and (re)starts its countdown. A
    /// duration of 0 or less completes inside this call.
    void SetTimer(const std::string& timerId, float duration);
    void PauseTimer(const std::string& timerId);
    void ResumeTimer(const std::string& timerId);
    /// Seconds left; -1 for an unknown id, 0 once complete.
    float GetRemainingTime(const std::string& timerId) const;
    /// "hh:mm:ss" (hours may take more digits); "00:00:00" when nothing is left.
    std::string GetRemainingTimeWithHmsFormat(const std::string& timerId) const;

    /// Writes the timers with time left to "timers.json" (also done on pause and quit).
    void SaveTimers();

  protected:
    void OnStart() override { LoadTimers(); }
    void OnApplicationPause(bool paused) override {
        if (paused) SaveTimers();
    }
    void OnApplicationQuit() override { SaveTimers(); }

  private:
    engine::Routine TimerCoroutine(std::string timerId);
    void StartCountdown(const std::string& timerId, TimerData& timer);
    TimerData* Find(const std::string& timerId);
    void LoadTimers();
    void HoldFile(const std::string& why);
    void SetFileAside(const std::string& why);
    void AddLoadedTimer(const TimerSaveData& saved, int64_t nowTicks);

    std::map<std::string, TimerData> timers;
    std::vector<std::string> creationOrder_;  ///< the file lists timers in this order
    /// The file is there but could not be read: nothing is saved over it this run.
    bool fileHeld_ = false;
    /// The last save failed and said so; the next that works says so too.
    bool saveFailing_ = false;
};

}  // namespace VeskStudio::Frame::_02_Manager
