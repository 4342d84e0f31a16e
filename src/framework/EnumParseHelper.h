#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Types.h"

#include <optional>
#include <string_view>

namespace Orvo {

/// Reads enumeration values from saved and remote texts. A failure is logged and gives the default.
///
/// `TryParse` takes a member's name, several names joined by commas (their values or-ed), or any whole number, also
/// one that no member has: a `switch` over the result needs a default.
class EnumParseHelper {
public:
    template <Engine::NamedEnum E>
    [[nodiscard]] static E TryParse(std::string_view text, bool ignoreCase, E defaultValue)
    {
        const auto value = Parse(Engine::EnumTable::Of<E>(), text, ignoreCase);
        return value ? static_cast<E>(*value) : defaultValue;
    }

    template <Engine::NamedEnum E>
    static bool TryParse(std::string_view text, E& result, E defaultValue)
    {
        return Take(Parse(Engine::EnumTable::Of<E>(), text, false), result, defaultValue);
    }

    /// Takes only the number of a member.
    template <Engine::NamedEnum E>
    static bool TryParseFromNumberString(std::string_view text, E& result, E defaultValue)
    {
        return Take(ParseMemberNumber(Engine::EnumTable::Of<E>(), text, typeid(E)), result, defaultValue);
    }

private:
    template <class E>
    static bool Take(std::optional<int> value, E& result, E defaultValue)
    {
        result = value ? static_cast<E>(*value) : defaultValue;
        return value.has_value();
    }

    static std::optional<int> Parse(const Engine::EnumTable& table, std::string_view text, bool ignoreCase);
    static std::optional<int> ParseMemberNumber(
        const Engine::EnumTable& table, std::string_view text, const std::type_info& type);
};

}
