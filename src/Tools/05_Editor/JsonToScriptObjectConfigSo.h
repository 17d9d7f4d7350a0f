#pragma once
// JsonToScriptObjectConfigSo: which JSON file feeds which configuration asset. The
// conversion is an authoring step outside the game; the game only carries the table.

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"

#include <map>
#include <string>

namespace VeskStudio::Tools::_05_Editor {

struct ConvertItem {
    std::string jsonFile;  ///< the JSON text asset's name
    const Frame::_01_Base::ConfigBase* ScriptObjectFile = nullptr;
};

class JsonToScriptObjectConfigSo : public Frame::_01_Base::ConfigBase {
  public:
    std::map<std::string, ConvertItem> container;
};

}  // namespace VeskStudio::Tools::_05_Editor
