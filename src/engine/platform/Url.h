#pragma once

#include <string>
#include <string_view>

namespace Engine::Url {

/// True for an http or https address without blanks or control characters: the only kind that is fetched or opened.
[[nodiscard]] bool IsWebAddress(std::string_view url);

/// Percent-encodes a value for use as a query value or as one segment of a path.
[[nodiscard]] std::string Escape(std::string_view value);

}
