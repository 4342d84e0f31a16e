#pragma once

#include "bake/models/Scope.h"

#include <span>

namespace Bake {

/// The words that follow a shape or a step: values in their order, and `name=value` options.
class Arguments {
public:
    struct Option {
        std::string_view name;
        std::string_view value;
    };

    Arguments(std::span<const std::string> words, const Scope& scope, const Line& line);

    [[nodiscard]] const Scope& GetScope() const { return _scope; }
    [[nodiscard]] const Line& GetLine() const { return _line; }

    /// Empty at the end.
    [[nodiscard]] std::string_view Peek() const { return _next < _values.size() ? _values[_next] : ""; }
    [[nodiscard]] bool IsLast() const { return _next + 1 == _values.size(); }
    [[nodiscard]] bool HasColor() const { return _scope.IsColor(Peek()); }
    /// Whether something other than a colour comes next.
    [[nodiscard]] bool HasValue() const { return !Peek().empty() && !HasColor(); }

    /// `expected` words the message for a mistake: "r,h".
    std::string Word(std::string_view expected);
    std::vector<float> Numbers(std::size_t least, std::size_t most, std::string_view expected);
    float Number() { return Numbers(1, 1, "a number")[0]; }
    float NumberOr(float fallback) { return HasValue() ? Number() : fallback; }
    int Count();
    /// One number stands for both.
    vec2 Pair();
    vec3 Point();
    /// One number stands for all three.
    vec3 Size();
    vec3 Color() { return _scope.Color(Word("a colour"), _line); }

    /// These take the option out, and give the fallback if it is not there.
    std::vector<float> OptionNumbers(std::string_view name, std::vector<float> fallback);
    float OptionOr(std::string_view name, float fallback) { return OptionNumbers(name, {fallback})[0]; }
    int CountOr(std::string_view name, int fallback, int least);
    std::vector<Option> TakeOptions();

    /// Fails if anything is left over.
    void Finish() const;

private:
    const Scope& _scope;
    const Line& _line;
    std::vector<std::string_view> _values;
    std::size_t _next = 0;
    std::vector<Option> _options;
};

}
