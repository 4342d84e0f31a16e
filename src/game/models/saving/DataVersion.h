#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dustreach {

/// The version of the game that last wrote a save group: two to four numbers, such as "1.0.2".
/// Versions compare part by part, and an absent part is lower than any present one.
class DataVersion {
public:
    /// "0.0": data that was never saved.
    DataVersion() = default;

    [[nodiscard]] static std::optional<DataVersion> Parse(std::string_view text);
    [[nodiscard]] std::string ToString() const;
    /// Two to four numbers.
    [[nodiscard]] const std::vector<int>& Parts() const { return _parts; }

    auto operator<=>(const DataVersion&) const = default;

private:
    std::vector<int> _parts{0, 0};
};

}
