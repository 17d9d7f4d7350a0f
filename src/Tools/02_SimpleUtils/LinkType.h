#pragma once
// What a text link does when tapped: raise a game event, or open a web page.

namespace VeskStudio::Tools::_02_SimpleUtils {

enum class LinkType {
    InnerGame = 0,
    OuterUrl = 1,
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
