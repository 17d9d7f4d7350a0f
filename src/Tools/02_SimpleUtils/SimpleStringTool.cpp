#include "Tools/02_SimpleUtils/SimpleStringTool.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace VeskStudio::Tools::_02_SimpleUtils {

namespace {

std::vector<int64_t> Pieces(std::string_view version) {
    std::vector<int64_t> pieces;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        const std::string_view piece =
            version.substr(start, dot == std::string_view::npos ? version.npos : dot - start);
        int64_t value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        pieces.push_back(value);
        if (dot == std::string_view::npos) return pieces;
        start = dot + 1;
    }
}

}  // namespace

int SimpleStringTool::CompareVersions(std::string_view oldVersion, std::string_view newVersion) {
    const std::vector<int64_t> a = Pieces(oldVersion), b = Pieces(newVersion);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // Missing pieces count as 0: "1.2" against "1.2.1" compares 0 with 1 and returns -1.
        const int64_t x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
