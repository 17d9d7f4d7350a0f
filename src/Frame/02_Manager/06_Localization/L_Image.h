/*
 * One language's sprite, held as a plain pointer that this class never frees.
 */
#pragma once

#include "Frame/02_Manager/06_Localization/ILanguage_Content.h"

namespace engine {
class Sprite;
}

namespace VeskStudio::Frame::_02_Manager {

class L_Image : public ILanguage_Content {
  public:
    const engine::Sprite* content = nullptr;
};

}  // namespace VeskStudio::Frame::_02_Manager
