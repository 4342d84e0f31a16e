#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Reads the texts of saved and remote values, the same in every locale. Blanks around a text are ignored.
namespace Orvo::TryParse {

/// "true" or "false", in any letter case.
[[nodiscard]] std::optional<bool> Bool(std::string_view text);
/// An optional sign and decimal digits; nothing when the value doesn't fit.
[[nodiscard]] std::optional<int> Int(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> Long(std::string_view text);
/// Also takes a trailing sign, parentheses for a negative value, "Infinity" and "NaN". The decimal mark is a point and
/// a comma only groups digits, so "1,5" is 15.
[[nodiscard]] std::optional<float> Float(std::string_view text);

}
