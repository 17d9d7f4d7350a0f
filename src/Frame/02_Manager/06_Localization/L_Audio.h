/*
 * One language's audio clip, held as a plain pointer that this class never frees.
 */
#pragma once

#include "Frame/02_Manager/06_Localization/ILanguage_Content.h"

namespace engine {
class AudioClip;
}

namespace VeskStudio::Frame::_02_Manager {

class L_Audio : public ILanguage_Content {
  public:
    const engine::AudioClip* content = nullptr;
};

}  // namespace VeskStudio::Frame::_02_Manager
