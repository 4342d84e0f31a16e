/*
 * Counts and cuts UTF-8 text by the bytes that start a character.
 */
#include "sdk/events/CodePoints.h"

#include <algorithm>

namespace Plexora::CodePoints {

namespace {

bool StartsCodePoint(char byte)
{
    // The bytes after a character's first have the form 10xxxxxx.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}

std::size_t Count(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCodePoint));
}

std::string_view First(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // The cut comes before start number count + 1: "aéb" with 2 stops at byte 3 and gives
        // "aé".
        if (StartsCodePoint(text[index]) && ++seen > count) {
            return text.substr(0, index);
        }
    }
    return text;
}

}
