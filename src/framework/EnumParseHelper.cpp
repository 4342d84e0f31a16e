/*
 * Turns text into the integer values of enumeration members, for the templates in the header to
 * cast. General parsing tries a whole number first and then names, while the strict variant
 * accepts just numbers found in the table. Both log a failure and return nothing.
 */
#include "framework/EnumParseHelper.h"

#include "framework/NumberText.h"
#include "framework/OrvoLogger.h"
#include "framework/StringExtensions.h"

namespace Orvo {

namespace {

// One unknown name fails the whole text. With A = 1 and C = 4, "A, C" gives 1 | 4 = 5; the trim
// drops the blank after the comma.
std::optional<int> ParseNames(const Engine::EnumTable& table, std::string_view text, bool ignoreCase)
{
    int value = 0;
    for (const auto piece : Split(text, ',')) {
        const auto member = std::ranges::find_if(table.Members(), [&, name = Trim(piece)](const auto& candidate) {
            return ignoreCase ? EqualsIgnoringCase(candidate.name, name) : candidate.name == name;
        });
        if (member == table.Members().end()) {
            return std::nullopt;
        }
        value |= member->value;
    }
    return value;
}

}

std::optional<int> EnumParseHelper::Parse(const Engine::EnumTable& table, std::string_view text, bool ignoreCase)
{
    // The table isn't consulted here, so a number without a member passes too.
    if (const auto number = TryParse::Int(text)) {
        return number;
    }
    const auto value = ParseNames(table, text, ignoreCase);
    if (!value) {
        OrvoLogger::LogError("Can't parse {} enum value", text);
    }
    return value;
}

std::optional<int> EnumParseHelper::ParseMemberNumber(
    const Engine::EnumTable& table, std::string_view text, const std::type_info& type)
{
    if (const auto number = TryParse::Int(text); number && table.Find(*number)) {
        return number;
    }
    OrvoLogger::LogError("Can't parse {} as enum value of type {}", text, Engine::TypeName(type));
    return std::nullopt;
}

}
