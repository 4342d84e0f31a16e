#include "bake/Job.h"

#include "bake/Files.h"

namespace Bake {

Fingerprint& Fingerprint::Add(std::string_view text)
{
    // FNV-1a. The length goes in too, so that "ab", "c" differs from "a", "bc".
    constexpr std::uint64_t Prime = 0x100000001B3;
    for (const char byte : text) {
        _value = (_value ^ static_cast<unsigned char>(byte)) * Prime;
    }
    _value = (_value ^ text.size()) * Prime;
    return *this;
}

Fingerprint& Fingerprint::AddFile(const Path& file)
{
    return Add(ReadFile(file));
}

}
