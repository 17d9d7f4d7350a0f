#pragma once
// The guide's event: raised with the guide panel's object when its last step is done.

#include <string>

namespace VeskStudio::Frame::_02_Manager {

struct GuideConst {
    static inline const std::string OnFinishGuide = "OnFinishGuide";
};

}  // namespace VeskStudio::Frame::_02_Manager
