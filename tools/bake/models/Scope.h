#pragma once

#include "bake/models/Recipe.h"

#include <optional>
#include <variant>

namespace Bake {

/// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed = 0)
        : _state(seed)
    {
    }

    std::uint64_t Next();
    /// From -1 to 1.
    float Signed();
    vec3 SignedVector() { return vec3{Signed(), Signed(), Signed()}; }

private:
    std::uint64_t _state;
};

/// What the names in a line stand for.
struct Scope {
    using Value = std::variant<float, vec3, std::string>;

    const Palette* palette;
    Dice* dice;
    std::map<std::string, Value, std::less<>> variables = {};
    /// The variables that the recipe's user has set, which its own defaults leave alone.
    std::vector<std::string> given = {};
    /// Palette colours that stand for others, here and in every recipe used from here.
    Palette swaps = {};
    /// An item's, or a model's with an icon, which are also seen from near by.
    bool isSeenUpClose = false;

    template <class T>
    [[nodiscard]] const T* Find(std::string_view name) const
    {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : std::get_if<T>(&found->second);
    }

    [[nodiscard]] bool IsColor(std::string_view word) const;
    /// "wood", "wood-~", "#8A5A36" or "red|blue".
    [[nodiscard]] vec3 Color(std::string_view word, const Line& line) const;
    /// "w/2+1~.1".
    [[nodiscard]] float Number(std::string_view word, const Line& line) const;
    /// "1,h,-2".
    [[nodiscard]] std::vector<float> Numbers(std::string_view word, const Line& line) const;
    /// A colour, a number, or a word with a leading apostrophe.
    [[nodiscard]] Value Evaluate(std::string_view word, const Line& line) const;

private:
    [[nodiscard]] std::optional<vec3> NamedColor(std::string_view name) const;
};

/// Lighter for a positive amount and darker for a negative one; 1 is a clearly visible step.
vec3 Shaded(vec3 color, float amount);

}
