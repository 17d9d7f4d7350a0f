#pragma once
// TimersFile: the text of "timers.json", one compact JSON object
//   {"Items":[{"timerId":"...","targetTime":599.5,"isRunning":true,"saveTimestamp":639...},...]}
// Parsing is strict about types, never throws and refuses text nested deeper than
// engine::json::kMaxDepth; it needs no engine, so the fuzzer and tools use it directly.

#include "Frame/02_Manager/11_Timer/TimerSaveData.h"
#include "Frame/02_Manager/11_Timer/Wrapper.h"
#include "engine/serialization/Json.h"

#include <string>
#include <string_view>

namespace VeskStudio::Frame::_02_Manager {

class TimersFile {
  public:
    enum class Status {
        Ok,
        Empty,        ///< no text at all
        Malformed,    ///< not JSON, or an item of the wrong shape; `error` says what
        NotAWrapper,  ///< JSON, but no object with an "Items" array
    };

    static Status Parse(std::string_view text, Wrapper<TimerSaveData>& out, std::string& error);
    /// The timers of text already parsed (as engine::json::ReadFile gives it).
    static Status ReadItems(const engine::json::Json& json, Wrapper<TimerSaveData>& out,
                            std::string& error);
    static std::string ToJson(const Wrapper<TimerSaveData>& wrapper);
};

}  // namespace VeskStudio::Frame::_02_Manager
