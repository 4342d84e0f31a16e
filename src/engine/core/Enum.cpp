/*
 * Builds a table of names and values from the text of an enumeration's declaration, and searches
 * it in order of declaration. Where two members share a value, the first one is found.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Engine {

namespace {

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int ParseValue(std::string_view text)
{
    int value = 0;
    // Anything left after the digits is refused, so an expression such as "1 << 2" throws.
    if (std::from_chars(text.begin(), text.end(), value).ptr != text.end()) {
        throw std::logic_error(fmt::format("ENGINE_ENUM takes decimal literals as values, not \"{}\".", text));
    }
    return value;
}

}

EnumTable::EnumTable(std::string_view declaration)
{
    // Counts as C++ does: "A, B = 5, C" gives 0, 5 and 6.
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // Removes the member and its comma; the last member may have no comma, hence the limit.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const std::size_t equals = member.find('=');
        if (equals != member.npos) {
            next = ParseValue(Trim(member.substr(equals + 1)));
        }
        _members.push_back({Trim(member.substr(0, equals)), next++});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const
{
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member == _members.end() ? nullptr : &*member;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const
{
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? nullptr : &*member;
}

std::string EnumTable::NameOf(int value) const
{
    const Member* member = Find(value);
    // A value without a member is given as its digits.
    return member ? std::string(member->name) : std::to_string(value);
}

}
