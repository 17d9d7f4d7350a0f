#pragma once
// WebUrl: whether a text is a web address the device may be asked to open. Only http and
// https with a host qualify, written in printable ASCII (anything else percent-encoded),
// so no other scheme (file:, intent:, javascript:, a custom app's) ever reaches the opener.

#include <string_view>

namespace engine {

class WebUrl {
  public:
    static bool IsWebUrl(std::string_view url);
};

}  // namespace engine
