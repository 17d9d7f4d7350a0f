#pragma once
// Singleton<T>: a plain object made on first use and kept for the whole run.

namespace VeskStudio::Frame::_01_Base {

template <class T>
class Singleton {
  public:
    /// Created with T's parameterless constructor on the first call.
    static T& Instance() {
        static T instance;
        return instance;
    }

  protected:
    Singleton() = default;
};

}  // namespace VeskStudio::Frame::_01_Base
