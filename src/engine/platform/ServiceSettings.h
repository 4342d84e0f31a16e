#pragma once

#include "engine/core/Content.h"

/// The hosts, tokens and links of outside services. Each library has a section of `settings/services.json`, and a
/// `services.json` in the data folder overrides any value of it.
namespace Engine::ServiceSettings {

[[nodiscard]] Json Packaged();
/// Null when the data folder has no such file.
[[nodiscard]] Json Overrides();

template <class T>
[[nodiscard]] T Read(std::string_view section)
{
    T settings{};
    Reader reader("settings/services.json");
    const Reader::Step step(reader, section);
    Codec<T>::Read(settings, Packaged()[section], reader);
    FromJson(Overrides()[section], settings);
    return settings;
}

}
