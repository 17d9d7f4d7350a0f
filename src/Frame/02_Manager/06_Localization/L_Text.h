/*
 * One language's text, held by value and empty until it is set.
 */
#pragma once

#include "Frame/02_Manager/06_Localization/ILanguage_Content.h"

#include <string>

namespace VeskStudio::Frame::_02_Manager {

class L_Text : public ILanguage_Content {
  public:
    std::string content;
};

}  // namespace VeskStudio::Frame::_02_Manager
