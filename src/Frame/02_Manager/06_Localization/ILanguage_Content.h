#pragma once
// One language's piece of localizable content (a text, picture, sound or video).

namespace VeskStudio::Frame::_02_Manager {

class ILanguage_Content {
  public:
    virtual ~ILanguage_Content() = default;
};

}  // namespace VeskStudio::Frame::_02_Manager
