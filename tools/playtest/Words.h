#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Playtest {

[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

/// What is left of a script's line. Taking something that isn't there throws a `Failure`.
class Words {
public:
    /// Drops the comment: from a "#" that starts a word.
    explicit Words(std::string_view line);

    [[nodiscard]] bool IsEmpty() const { return _rest.empty(); }
    std::string_view Next();
    double Number();
    /// Everything that is left, without the quotes that may stand around it.
    std::string_view Rest();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);

private:
    std::string_view _rest;
};

}
