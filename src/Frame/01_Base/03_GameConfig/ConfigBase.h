#pragma once

namespace VeskStudio::Frame::_01_Base {

/// The base of every configuration asset: authored data, read-only at run time.
class ConfigBase {
  public:
    virtual ~ConfigBase() = default;
};

}  // namespace VeskStudio::Frame::_01_Base
