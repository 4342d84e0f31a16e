#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// An SVG file in which every `<symbol>` is one sprite, sized in canvas units by its view box.
class ArtSheet {
public:
    struct Symbol {
        std::string name;
        float width;
        float height;
        /// From `data-slice`, in units: left, top, right, bottom.
        std::optional<std::array<float, 4>> slice;
    };

    /// Throws when it is no SVG, or a symbol lacks its id or view box.
    explicit ArtSheet(std::string_view svg);

    [[nodiscard]] const std::vector<Symbol>& Symbols() const { return _symbols; }
    /// Pixels for each unit, from the root's `data-density`.
    [[nodiscard]] float Density() const { return _density; }
    /// A document that shows just that symbol, and may use what `shared` defines.
    [[nodiscard]] std::string DocumentFor(const Symbol& symbol, const ArtSheet& shared) const;

private:
    std::string _body;
    std::vector<Symbol> _symbols;
    float _density = 1.0f;
};

}
