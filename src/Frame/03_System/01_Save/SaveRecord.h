#pragma once
// SaveRecord: any record object the save system can write, with its format attached, so
// the save operations take "an object" and need no template of their own.

#include "Frame/03_System/01_Save/SaveFormat.h"
#include "engine/serialization/Nrbf.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace VeskStudio::Frame::_03_System::_01_Save {

class SaveRecord {
  public:
    template <class T>
    SaveRecord(std::shared_ptr<T> record)
        : object_(record),
          type_(typeid(T)),
          className_(SaveFormat<T>::ClassName),
          write_([record] { return SaveFormat<T>::Write(*record); }) {}

    bool isNull() const { return object_ == nullptr; }
    const std::shared_ptr<void>& object() const { return object_; }
    std::type_index type() const { return type_; }
    const std::string& className() const { return className_; }
    /// The record's graph; call only when not null.
    engine::nrbf::Graph ToGraph() const { return write_(); }

  private:
    std::shared_ptr<void> object_;
    std::type_index type_;
    std::string className_;
    std::function<engine::nrbf::Graph()> write_;
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
