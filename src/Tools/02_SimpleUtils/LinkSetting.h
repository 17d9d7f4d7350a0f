#pragma once
// LinkSetting: what one link id of a label does. InnerGame raises EventActionName on the
// event bus (no payload); OuterUrl opens Url, which must be an http or https address.

#include "Tools/02_SimpleUtils/LinkType.h"

#include <string>

namespace VeskStudio::Tools::_02_SimpleUtils {

struct LinkSetting {
    std::string LinkId;
    LinkType linkType = LinkType::InnerGame;
    std::string Url;
    std::string EventActionName;
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
