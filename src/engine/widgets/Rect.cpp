/*
 * Builds margins from a lone number or a list of them, and reports a mismatch for other counts.
 */
#include "engine/widgets/Rect.h"

namespace Engine {

std::optional<Insets> Insets::From(std::span<const float> numbers)
{
    switch (numbers.size()) {
    case 1: return Insets{numbers[0], numbers[0], numbers[0], numbers[0]};
    // [8, 4] gives 8 at the left and right, 4 at the top and bottom.
    case 2: return Insets{numbers[0], numbers[1], numbers[0], numbers[1]};
    case 4: return Insets{numbers[0], numbers[1], numbers[2], numbers[3]};
    default: return std::nullopt;
    }
}

void Codec<Insets>::Read(Insets& insets, const Json& json, Reader& reader)
{
    std::vector<float> numbers{json.AsFloat()};
    if (!json.IsNumber()) {
        Codec<std::vector<float>>::Read(numbers, json, reader);
    }
    if (const std::optional<Insets> read = Insets::From(numbers)) {
        insets = *read;
    } else {
        // The insets keep the value they had.
        reader.Mismatch("one, two or four numbers", json);
    }
}

}
