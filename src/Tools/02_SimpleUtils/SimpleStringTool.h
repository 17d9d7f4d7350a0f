#pragma once
// SimpleStringTool: version texts compared piece by piece as numbers ("1.0.9" < "1.0.10",
// "1.0" == "1.0.0").

#include <string_view>

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleStringTool {
  public:
    /// -1 when `oldVersion` is older, 1 when newer, 0 when equal. A piece that is not a
    /// number counts as 0.
    static int CompareVersions(std::string_view oldVersion, std::string_view newVersion);
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
