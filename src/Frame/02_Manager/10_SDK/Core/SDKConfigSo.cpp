/*
 * Looks names up without adding to the table; a missing name gives no value, which differs from a
 * stored empty identifier.
 */
#include "Frame/02_Manager/10_SDK/Core/SDKConfigSo.h"

namespace VeskStudio::Frame::_02_Manager {

std::optional<std::string> SDKConfigSo::GetTakuAdPlacementID(const std::string& name) const {
    auto it = TakuAdPlacementDict.find(name);
    if (it == TakuAdPlacementDict.end()) return std::nullopt;
    return it->second;
}

}  // namespace VeskStudio::Frame::_02_Manager
