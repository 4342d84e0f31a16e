/*
 * Turns a rarity with its grade into text and back. Reading tries each combination against
 * ToString, so both directions follow the same spelling.
 */
#include "game/items/equipment/RarityGrade.h"

namespace Dustreach {

std::string RarityGrade::ToString() const
{
    // Indexed by the grade's number, so the order must follow the enum. A grade outside it gets no
    // suffix.
    constexpr std::array<std::string_view, 4> suffixes{"", " II", " III", " IV"};
    return fmt::format("{}{}", rarity, IsEnumMember(grade) ? suffixes[static_cast<std::size_t>(grade)] : "");
}

}

void Engine::Codec<Dustreach::RarityGrade>::Read(Dustreach::RarityGrade& value, const Json& json, Reader& reader)
{
    using namespace Dustreach;
    for (const Rarity rarity : EnumValues<Rarity>()) {
        for (const Grade grade : EnumValues<Grade>()) {
            if (const RarityGrade candidate{rarity, grade}; candidate.ToString() == json.AsString()) {
                value = candidate;
                return;
            }
        }
    }
    reader.Mismatch("a rarity with its grade, such as \"Rare\" or \"Epic II\"", json);
}
