#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration, at namespace scope, whose members can be named, parsed, listed, formatted and used as
/// fields. Explicit values are decimal literals.
///
///     ENGINE_ENUM(Weather, Unknown = -1, Clear, Dust = 10);
#define ENGINE_ENUM(Name, ...)                                                                                         \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name)                                                  \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = requires(E value)
{
    EnumDeclaration(value);
};

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    [[nodiscard]] static const EnumTable& Of()
    {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    [[nodiscard]] const std::vector<Member>& Members() const { return _members; }
    [[nodiscard]] const Member* Find(int value) const;
    [[nodiscard]] const Member* Find(std::string_view name) const;
    [[nodiscard]] std::string NameOf(int value) const;

private:
    std::vector<Member> _members;
};

/// The member's name, or the number of a value that is no member.
template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value)
{
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// By exact name.
template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name)
{
    const EnumTable::Member* member = EnumTable::Of<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
[[nodiscard]] bool IsEnumMember(E value)
{
    return EnumTable::Of<E>().Find(static_cast<int>(value)) != nullptr;
}

/// In the order of their declaration.
template <NamedEnum E>
[[nodiscard]] std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

}

template <Engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const
    {
        return fmt::formatter<fmt::string_view>::format(Engine::EnumName(value), context);
    }
};
