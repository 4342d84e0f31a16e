/*
 * Sorts words into values, which are read in turn, and options, which are found by name. The
 * reading methods move past or take out what they read, so Finish can report what is left.
 * Mistakes go to the Line, and the code counts on Mismatch not returning, since it goes on to
 * index what was missing. The words are held as views, so the caller's strings must outlive the
 * object.
 */
#include "bake/models/Arguments.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace Bake {

namespace {

/// More copies or sides than this are a slip of the pen, which would stall the build.
constexpr int LargestCount = 2000;

int ToCount(float number, int least, const Line& line)
{
    // Rounding comes before the check, and the check before the cast: 2.6 counts as 3, and -0.4
    // passes as 0 where 0 is allowed.
    const float count = std::round(number);
    if (count < static_cast<float>(least) || count > LargestCount) {
        line.Mismatch(fmt::format("a count from {} to {}", least, LargestCount), fmt::to_string(number));
    }
    return static_cast<int>(count);
}

}

Arguments::Arguments(std::span<const std::string> words, const Scope& scope, const Line& line)
    : _scope(scope)
    , _line(line)
{
    for (const std::string_view word : words) {
        // Only the first "=" splits, so "a=b=c" is the option "a" with the value "b=c".
        if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
            _options.push_back({word.substr(0, equals), word.substr(equals + 1)});
        } else {
            _values.push_back(word);
        }
    }
}

std::string Arguments::Word(std::string_view expected)
{
    if (Peek().empty()) {
        _line.Mismatch(expected, "");
    }
    return std::string(_values[_next++]);
}

std::vector<float> Arguments::Numbers(std::size_t least, std::size_t most, std::string_view expected)
{
    // Has to be asked before Word moves on. A colour then gives an empty list, which fails the
    // count below when at least one number is needed.
    const bool isColor = HasColor();
    const std::string word = Word(expected);
    const auto numbers = isColor ? std::vector<float>() : _scope.Numbers(word, _line);
    if (numbers.size() < least || numbers.size() > most) {
        _line.Mismatch(expected, word);
    }
    return numbers;
}

int Arguments::Count()
{
    return ToCount(Number(), 0, _line);
}

vec2 Arguments::Pair()
{
    const auto numbers = Numbers(1, 2, "one or two numbers");
    return {numbers.front(), numbers.back()};
}

vec3 Arguments::Point()
{
    const auto numbers = Numbers(3, 3, "x,y,z");
    return {numbers[0], numbers[1], numbers[2]};
}

vec3 Arguments::Size()
{
    return Peek().find(',') == std::string_view::npos ? vec3(Numbers(1, 1, "a size")[0]) : Point();
}

std::vector<float> Arguments::OptionNumbers(std::string_view name, std::vector<float> fallback)
{
    // The fallback's size is also the number of values required. One call takes just the first
    // option of that name, so a second one stays behind for Finish to report.
    const auto option = std::ranges::find(_options, name, &Option::name);
    if (option == _options.end()) {
        return fallback;
    }
    const auto numbers = _scope.Numbers(option->value, _line);
    if (numbers.size() != fallback.size()) {
        _line.Mismatch(fmt::format("{} number(s) after {}=", fallback.size(), name), option->value);
    }
    _options.erase(option);
    return numbers;
}

int Arguments::CountOr(std::string_view name, int fallback, int least)
{
    return ToCount(OptionOr(name, static_cast<float>(fallback)), least, _line);
}

std::vector<Arguments::Option> Arguments::TakeOptions()
{
    return std::exchange(_options, {});
}

void Arguments::Finish() const
{
    if (!Peek().empty()) {
        _line.Mismatch("a step or a colour", Peek());
    }
    if (!_options.empty()) {
        _line.Fail(fmt::format("\"{}=\" is no option of the shape or step before it", _options.front().name));
    }
}

}
