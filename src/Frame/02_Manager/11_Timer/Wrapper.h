#pragma once
// Wrapper<T>: a list under the key "Items", the shape of a JSON file holding a list.

#include <vector>

namespace VeskStudio::Frame::_02_Manager {

template <class T>
class Wrapper {
  public:
    std::vector<T> Items;
};

}  // namespace VeskStudio::Frame::_02_Manager
