#pragma once

#include <string_view>

/// Lengths of UTF-8 texts in characters, so that a cut never falls inside one.
namespace Plexora::CodePoints {

[[nodiscard]] std::size_t Count(std::string_view text);
/// The whole text when it is shorter.
[[nodiscard]] std::string_view First(std::string_view text, std::size_t count);

}
