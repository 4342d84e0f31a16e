/*
 * Reads the text form of a rectangle into anchors, pivot, position and size. Parse splits it at
 * spaces and hands it to ParseFill when the first word is "fill", and otherwise to ParseAnchored,
 * which also takes an empty text. Words that do not fit end in Reject, which throws, so no
 * half-read placement is returned.
 */
#include "engine/widgets/Placement.h"

#include <charconv>

namespace Engine {

namespace {

// Shares of the parent with y pointing up, so the top is 1.
constexpr std::pair<std::string_view, Vec2> NamedAnchors[] = {{"top-left", {0.0f, 1.0f}}, {"top", {0.5f, 1.0f}},
    {"top-right", {1.0f, 1.0f}}, {"left", {0.0f, 0.5f}}, {"center", {0.5f, 0.5f}}, {"right", {1.0f, 0.5f}},
    {"bottom-left", {0.0f, 0.0f}}, {"bottom", {0.5f, 0.0f}}, {"bottom-right", {1.0f, 0.0f}}};

/// One half of a size such as "50%-20x?".
struct Length {
    float shareOfParent = 0.0f;
    float units = 0.0f;
    Fit fit = Fit::None;
};

[[noreturn]] void Reject(std::string_view word)
{
    throw ContentError(fmt::format(R"(expected a rectangle such as "top 600x120 0,-40", found "{}" in it)", word));
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Without a further separator the piece runs to the end. Empty pieces are dropped, so
        // repeated spaces do no harm.
        const std::size_t length = std::min(text.find(separator), text.size());
        if (length > 0) {
            pieces.push_back(text.substr(0, length));
        }
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

float ParseNumber(std::string_view word)
{
    // The plus sign is taken off first, because from_chars does not accept one.
    const std::string_view digits = word.substr(word.starts_with('+') ? 1 : 0);
    float number = 0.0f;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The number must use up the whole word: "12px" is rejected.
    if (error != std::errc() || end != digits.end()) {
        Reject(word);
    }
    return number;
}

std::vector<float> ParseNumbers(std::string_view word)
{
    std::vector<float> numbers;
    std::ranges::transform(Split(word, ','), std::back_inserter(numbers), ParseNumber);
    return numbers;
}

std::optional<Vec2> FindAnchor(std::string_view word)
{
    const auto found = std::ranges::find(NamedAnchors, word, &std::pair<std::string_view, Vec2>::first);
    return found != std::end(NamedAnchors) ? std::optional(found->second) : std::nullopt;
}

Vec2 ParsePoint(std::string_view word)
{
    if (const std::optional<Vec2> anchor = FindAnchor(word)) {
        return *anchor;
    }
    const std::vector<float> numbers = ParseNumbers(word);
    if (numbers.size() != 2) {
        Reject(word);
    }
    return {numbers[0], numbers[1]};
}

Length ParseLength(std::string_view word)
{
    if (word == "?") {
        return {.fit = Fit::Preferred};
    }
    const std::size_t mark = word.find_first_of("*%");
    if (mark == std::string_view::npos) {
        return {.units = ParseNumber(word)};
    }
    const std::string_view rest = word.substr(mark + 1);
    // "50%-20" gives a share of 0.5 and -20 units; "*-80" gives the whole parent less 80.
    return {.shareOfParent = word.starts_with('*') ? 1.0f : ParseNumber(word.substr(0, mark)) / 100.0f,
        .units = rest.empty() ? 0.0f : ParseNumber(rest)};
}

Placement ParseFill(std::span<const std::string_view> words)
{
    const std::optional<Insets> insets = words.empty() ? Insets{} : Insets::From(ParseNumbers(words.front()));
    if (!insets || words.size() > 1) {
        Reject(words.back());
    }
    // With 40 on the left and 10 on the right, the center moves 15 to the right. The default
    // anchors span the parent, so the size is only reduced.
    return {.position = Vec2(insets->left - insets->right, insets->bottom - insets->top) * 0.5f,
        .sizeDelta = -insets->Total(),
        .isDefault = false};
}

Placement ParseAnchored(std::span<const std::string_view> words)
{
    Placement placement{.isDefault = false};
    Vec2 anchor(0.5f);
    std::optional<Vec2> pivot;
    // Without a size, both axes fit what the rectangle holds.
    std::array<Length, 2> size{ParseLength("?"), ParseLength("?")};
    for (auto word = words.begin(); word != words.end(); ++word) {
        // As the last word, "anchor" or "pivot" falls through to the length branch and is rejected
        // there as no number.
        const bool hasArgument = word + 1 != words.end();
        if (FindAnchor(*word)) {
            anchor = ParsePoint(*word);
        } else if (*word == "anchor" && hasArgument) {
            anchor = ParsePoint(*++word);
        } else if (*word == "pivot" && hasArgument) {
            pivot = ParsePoint(*++word);
        } else if (word->find(',') != std::string_view::npos) {
            placement.position = ParsePoint(*word);
        } else if (const auto lengths = Split(*word, 'x'); lengths.size() == 2 || lengths == std::vector{*word}) {
            size = {ParseLength(lengths.front()), ParseLength(lengths.back())};
        } else {
            Reject(*word);
        }
    }

    // Unless told otherwise, a rectangle is held by its matching point: "top" hangs from its top
    // edge.
    placement.pivot = pivot.value_or(anchor);
    for (const LayoutAxis axis : {AxisX, AxisY}) {
        // Spreads the share around the anchor so that it stays within the parent: 50% at an anchor
        // of 1 spans 0.5 to 1, and at 0.5 it spans 0.25 to 0.75. A share of zero puts both anchors
        // on the same point.
        placement.anchorMin[axis] = anchor[axis] * (1.0f - size[axis].shareOfParent);
        placement.anchorMax[axis] = placement.anchorMin[axis] + size[axis].shareOfParent;
        placement.sizeDelta[axis] = size[axis].units;
        placement.fit[axis] = size[axis].fit;
    }
    return placement;
}

}

Placement Placement::Parse(std::string_view text)
{
    const std::vector<std::string_view> words = Split(text, ' ');
    return !words.empty() && words.front() == "fill" ? ParseFill(std::span(words).subspan(1)) : ParseAnchored(words);
}

void Codec<Placement>::Read(Placement& placement, const Json& json, Reader& reader)
{
    if (json.IsString()) {
        ReadAt(reader, [&] { placement = Placement::Parse(json.AsString()); });
    } else {
        reader.Mismatch(R"(a rectangle such as "top 600x120 0,-40")", json);
    }
}

}
