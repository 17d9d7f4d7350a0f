#pragma once
// Version: a dotted numeric version of two to four components (major.minor[.build
// [.revision]]), parsed strictly. Compared component by component from the left, an absent
// component counting lower than any present one: 1.0 < 1.0.0 < 1.0.1.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Version {
  public:
    Version() = default;
    Version(int32_t major, int32_t minor, int32_t build = -1, int32_t revision = -1)
        : major_(major), minor_(minor), build_(build), revision_(revision) {}

    /// Digits and dots only: no signs, spaces or empty components; each fits an int32.
    static std::optional<Version> Parse(std::string_view text, std::string* error = nullptr);

    int32_t Major() const { return major_; }
    int32_t Minor() const { return minor_; }
    int32_t Build() const { return build_; }        ///< -1 when absent
    int32_t Revision() const { return revision_; }  ///< -1 when absent
    std::string ToString() const;

    // Absent components are -1, so the member-wise order is the version order.
    friend auto operator<=>(const Version&, const Version&) = default;

  private:
    int32_t major_ = 0;
    int32_t minor_ = 0;
    int32_t build_ = -1;
    int32_t revision_ = -1;
};

}  // namespace engine
