#pragma once

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Scripts/So/SCObject.h"

#include <map>
#include <string>

/// The bracelets by id: "1", "2", ... up to their count, without gaps.
class SCMeshMatConfigSo : public VeskStudio::Frame::_01_Base::ConfigBase {
  public:
    /// The bracelet under `id`, or null.
    const SCObject* GetScObject(const std::string& id) const {
        auto it = SCMeshMatDic.find(id);
        return it == SCMeshMatDic.end() ? nullptr : &it->second;
    }

    std::map<std::string, SCObject> SCMeshMatDic;
};
