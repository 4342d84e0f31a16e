#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvo {

/// Wraps the text in a rich-text colour tag.
[[nodiscard]] std::string AddColor(std::string_view text, std::string_view hex);
[[nodiscard]] std::string AddColor(std::string_view text, Engine::Color color);
/// "#RRGGBBAA"
[[nodiscard]] std::string ColorHexFromEngineColor(Engine::Color color);

[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string text);
/// Keeps empty pieces, so the empty text gives one.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view left, std::string_view right);
[[nodiscard]] bool ContainsIgnoringCase(std::string_view text, std::string_view part);
/// What is put in is not searched again.
[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}
