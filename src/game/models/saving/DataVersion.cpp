/*
 * Turns version text into numbers and back. Text with a wrong count of parts, or with a part that
 * is negative or no number, gives no version at all.
 */
#include "game/models/saving/DataVersion.h"

#include "framework/NumberText.h"
#include "framework/StringExtensions.h"

#include <fmt/format.h>

namespace Dustreach {

std::optional<DataVersion> DataVersion::Parse(std::string_view text)
{
    const auto pieces = Orvo::Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > 4) {
        return std::nullopt;
    }

    DataVersion version;
    // A new version starts as 0.0; without this, "1.0.2" would become 0.0.1.0.2.
    version._parts.clear();
    for (const auto piece : pieces) {
        const auto part = Orvo::TryParse::Int(piece);
        if (!part || *part < 0) {
            return std::nullopt;
        }
        version._parts.push_back(*part);
    }
    return version;
}

std::string DataVersion::ToString() const
{
    return fmt::to_string(fmt::join(_parts, "."));
}

}
