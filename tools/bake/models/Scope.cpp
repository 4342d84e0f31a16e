/*
 * Turns the words of a recipe line into numbers, colours and texts. Evaluate picks the kind of
 * value; Color reads names with shade marks, and Number hands the word to a Calculator, which eats
 * it from the front, one method for each level of precedence. Variables, palettes and dice come
 * from the Scope. Each random mark draws from the same dice, so the order in which words are read
 * decides what later ones get.
 */
#include "bake/models/Scope.h"

#include "engine/core/Color.h"

#include <charconv>

namespace Bake {

namespace {

constexpr float RandomShade = 0.6f;

std::string_view LeadingName(std::string_view text)
{
    // Only a hash in front counts as part of the name: "wood-~" gives "wood" and "#8A5A36" the
    // whole word.
    std::size_t length = text.starts_with('#') ? 1 : 0;
    while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length]))) {
        ++length;
    }
    return text.substr(0, length);
}

/// Works out a sum by recursive descent.
class Calculator {
public:
    Calculator(std::string_view word, const Scope& scope, const Line& line)
        : _word(word)
        , _rest(word)
        , _scope(scope)
        , _line(line)
    {
    }

    float Result()
    {
        const float value = Comparison();
        // Anything left over is an error, as in "2w", and so is a division by zero, which ends up
        // infinite or not a number.
        if (!_rest.empty() || !std::isfinite(value)) {
            Fail();
        }
        return value;
    }

private:
    [[noreturn]] void Fail() const { _line.Mismatch("a number, or a known variable, colour or step", _word); }

    bool Skip(char symbol)
    {
        const bool isNext = _rest.starts_with(symbol);
        _rest.remove_prefix(isNext ? 1 : 0);
        return isNext;
    }

    float Comparison()
    {
        // One comparison at most: in "1<2<3" the second sign is left over and fails the word.
        const float left = Sum();
        if (Skip('<')) {
            return left < Sum() ? 1.0f : 0.0f;
        }
        if (Skip('>')) {
            return left > Sum() ? 1.0f : 0.0f;
        }
        return left;
    }

    float Sum()
    {
        for (float value = Product();;) {
            if (Skip('+')) {
                value += Product();
            } else if (Skip('-')) {
                value -= Product();
            } else if (Skip('~')) {
                // Read before the dice are rolled, in a statement of its own, because C++ does not
                // fix which operand of a product is evaluated first.
                const float spread = Product();
                value += spread * _scope.dice->Signed();
            } else {
                return value;
            }
        }
    }

    float Product()
    {
        for (float value = Factor();;) {
            if (Skip('*')) {
                value *= Factor();
            } else if (Skip('/')) {
                value /= Factor();
            } else if (Skip('%')) {
                // The result keeps the sign of the left side: -5 % 3 is -2.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    float Factor()
    {
        if (Skip('-')) {
            return -Factor();
        }
        if (Skip('~')) {
            const float spread = Factor();
            return spread * _scope.dice->Signed();
        }
        if (Skip('(')) {
            const float value = Comparison();
            if (!Skip(')')) {
                Fail();
            }
            return value;
        }
        // An empty rest goes to Literal too, where parsing fails and reports the word.
        return !_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest[0])) ? Named() : Literal();
    }

    float Named()
    {
        const std::string_view name = LeadingName(_rest);
        _rest.remove_prefix(name.size());
        // Variables come first, so one called "sin" hides the function. One that holds a colour or
        // a text is not found as a number.
        if (const float* value = _scope.Find<float>(name)) {
            return *value;
        }
        if (name == "sin") {
            // Takes degrees and only the next factor. The brackets in "sin(30)" are needed, since
            // "sin30" would be read as one name.
            return std::sin(glm::radians(Factor()));
        }
        if (name == "cos") {
            return std::cos(glm::radians(Factor()));
        }
        if (name == "abs") {
            return std::abs(Factor());
        }
        Fail();
    }

    float Literal()
    {
        float value = 0.0f;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) {
            Fail();
        }
        _rest.remove_prefix(static_cast<std::size_t>(end - _rest.data()));
        return value;
    }

    std::string_view _word;
    std::string_view _rest;
    const Scope& _scope;
    const Line& _line;
};

}

std::uint64_t Dice::Next()
{
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Dice::Signed()
{
    // The top 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2, so the
    // result can be -1 but never quite 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 23) - 1.0f;
}

bool Scope::IsColor(std::string_view word) const
{
    // A hash settles it even if the digits are bad, so that Color reports the mistake rather than
    // Number.
    return word.starts_with('#') || NamedColor(LeadingName(word));
}

vec3 Scope::Color(std::string_view word, const Line& line) const
{
    std::vector<vec3> choices;
    for (const auto& choice : Split(word, "|")) {
        const std::string_view name = LeadingName(choice);
        auto color = NamedColor(name);
        if (!color || choice.find_first_not_of("+-~", name.size()) != std::string::npos) {
            line.Mismatch("a colour", choice);
        }
        for (const char shade : choice.substr(name.size())) {
            // Each mark works on the result of the one before, so "--" darkens twice. A "~" moves
            // up to 0.6 of a step either way.
            color = Shaded(*color, shade == '~' ? dice->Signed() * RandomShade : shade == '+' ? 1.0f : -1.0f);
        }
        choices.push_back(*color);
    }
    if (choices.empty()) {
        line.Mismatch("a colour", word);
    }
    // Every choice has been shaded by now, dice included, whichever is picked. A single choice
    // costs no extra roll.
    return choices.size() == 1 ? choices[0] : choices[dice->Next() % choices.size()];
}

float Scope::Number(std::string_view word, const Line& line) const
{
    return Calculator(word, *this, line).Result();
}

std::vector<float> Scope::Numbers(std::string_view word, const Line& line) const
{
    std::vector<float> numbers;
    for (const auto& piece : Split(word, ",")) {
        numbers.push_back(Number(piece, line));
    }
    return numbers;
}

Scope::Value Scope::Evaluate(std::string_view word, const Line& line) const
{
    if (word.starts_with('\'')) {
        return std::string(word.substr(1));
    }
    if (const auto* text = Find<std::string>(word)) {
        return *text;
    }
    // Colours are tried before numbers, so a palette colour wins over a number variable of the
    // same name.
    return IsColor(word) ? Value(Color(word, line)) : Value(Number(word, line));
}

std::optional<vec3> Scope::NamedColor(std::string_view name) const
{
    if (name.starts_with('#')) {
        const auto color = Engine::Color::Parse(name);
        return color ? std::optional(color->Rgb()) : std::nullopt;
    }
    if (const vec3* color = Find<vec3>(name)) {
        return *color;
    }
    // The swaps come first, so that they hide the palette's own colours.
    for (const Palette* colors : {&swaps, palette}) {
        if (const auto found = colors->find(name); found != colors->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

vec3 Shaded(vec3 color, float amount)
{
    // As a painter would: shadows lean to blue and lights to yellow.
    const vec3 darker = color * vec3(0.84f, 0.83f, 0.87f);
    // The added part lets even black grow lighter, which a factor alone could not do. A grey of
    // 0.5 becomes 0.595, 0.59, 0.57 after a full step.
    const vec3 lighter = color * 1.1f + vec3(0.045f, 0.04f, 0.02f);
    return clamp(mix(color, amount < 0.0f ? darker : lighter, std::abs(amount)), 0.0f, 1.0f);
}

}
