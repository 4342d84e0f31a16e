/*
 * Reads an SVG sheet by plain text search and builds a document for one symbol at a time. The
 * constructor keeps what lies between the root's tags as the body, and reads each symbol's size
 * and slice from its opening tag. DocumentFor puts whole bodies into a new root, so a symbol can
 * also use what its own sheet defines.
 */
#include "bake/art/ArtSheet.h"

#include <fmt/format.h>
#include <sstream>

namespace Bake {

namespace {

constexpr std::size_t NotFound = std::string_view::npos;

std::string_view TagAt(std::string_view svg, std::size_t start)
{
    return svg.substr(start, svg.find('>', start) + 1 - start);
}

// The space before the name keeps "id" from matching inside "data-id". A missing attribute gives
// an empty string.
std::string Attribute(std::string_view tag, std::string_view name)
{
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t start = tag.find(opening);
    const std::string_view rest = start == NotFound ? std::string_view() : tag.substr(start + opening.size());
    return std::string(rest.substr(0, rest.find('"')));
}

std::vector<float> Numbers(std::string_view tag, std::string_view name)
{
    std::istringstream text(Attribute(tag, name));
    std::vector<float> numbers;
    // Stops at the first thing that is no number, so "0 0 32,32" gives three numbers and is
    // refused as a view box.
    for (float number = 0.0f; text >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

ArtSheet::Symbol ReadSymbol(std::string_view tag)
{
    const std::string name = Attribute(tag, "id");
    const std::vector<float> box = Numbers(tag, "viewBox");
    std::vector<float> slice = Numbers(tag, "data-slice");
    if (slice.size() == 1) {
        // The braces make a copy, as assign may not be given a reference into the vector it
        // overwrites.
        slice.assign(4, float{slice.front()});
    }
    if (name.empty() || box.size() != 4 || (!slice.empty() && slice.size() != 4)) {
        throw std::runtime_error(
            fmt::format("{} needs an id, a viewBox, and one or four numbers if it is sliced", tag));
    }
    return {name, box[2], box[3],
        slice.empty() ? std::nullopt : std::optional(std::array{slice[0], slice[1], slice[2], slice[3]})};
}

}

ArtSheet::ArtSheet(std::string_view svg)
{
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.rfind("</svg>");
    if (start == NotFound || end == NotFound) {
        throw std::runtime_error("expected an <svg> element");
    }
    const std::string_view root = TagAt(svg, start);
    _body = svg.substr(start + root.size(), end - start - root.size());
    if (const std::vector<float> density = Numbers(root, "data-density"); !density.empty()) {
        _density = density.front();
    }
    for (std::size_t at = _body.find("<symbol "); at != NotFound; at = _body.find("<symbol ", at + 1)) {
        _symbols.push_back(ReadSymbol(TagAt(_body, at)));
    }
}

std::string ArtSheet::DocumentFor(const Symbol& symbol, const ArtSheet& shared) const
{
    // A symbol does not draw itself; the use element at the end shows the one wanted. With a
    // density of 2, 32 by 16 units give a document of 64 by 32.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">{2}{3})"
                       R"(<use href="#{4}" width="{0}" height="{1}"/></svg>)",
        symbol.width * _density, symbol.height * _density, shared._body, _body, symbol.name);
}

}
