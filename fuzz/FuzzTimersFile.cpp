// "timers.json" as the timer manager reads it at start: any text must be refused with a
// status, never crash, and whatever parses must write out and parse again the same.

#include "Frame/02_Manager/11_Timer/TimersFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using VeskStudio::Frame::_02_Manager::TimerSaveData;
using VeskStudio::Frame::_02_Manager::TimersFile;
using VeskStudio::Frame::_02_Manager::Wrapper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Wrapper<TimerSaveData> timers;
    std::string error;
    if (TimersFile::Parse(text, timers, error) != TimersFile::Status::Ok) return 0;
    Wrapper<TimerSaveData> again;
    if (TimersFile::Parse(TimersFile::ToJson(timers), again, error) != TimersFile::Status::Ok)
        std::abort();
    if (again.Items.size() != timers.Items.size()) std::abort();
    for (size_t i = 0; i < timers.Items.size(); ++i) {
        const TimerSaveData& a = timers.Items[i];
        const TimerSaveData& b = again.Items[i];
        if (a.timerId != b.timerId || a.isRunning != b.isRunning ||
            a.saveTimestamp != b.saveTimestamp)
            std::abort();
        if (a.targetTime != b.targetTime && !(a.targetTime != a.targetTime)) std::abort();
    }
    return 0;
}
