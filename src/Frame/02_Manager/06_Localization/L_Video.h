#pragma once

#include "Frame/02_Manager/06_Localization/ILanguage_Content.h"

#include <string>

namespace VeskStudio::Frame::_02_Manager {

class L_Video : public ILanguage_Content {
  public:
    std::string content;  ///< the video's resource path (the engine plays no video)
};

}  // namespace VeskStudio::Frame::_02_Manager
