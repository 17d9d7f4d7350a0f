#pragma once
// SDKConfigSo: the ad placement table, placement name (set on a panel) -> the ad network's
// placement identifier.

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"

#include <map>
#include <optional>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class SDKConfigSo : public _01_Base::ConfigBase {
  public:
    std::map<std::string, std::string> TakuAdPlacementDict;

    /// The identifier stored under `name`; none when the name is not in the table.
    std::optional<std::string> GetTakuAdPlacementID(const std::string& name) const;
};

}  // namespace VeskStudio::Frame::_02_Manager
