#pragma once

#include "engine/core/Codecs.h"

#include <filesystem>

namespace Engine {

/// The game's files, by their path from the content folder. Sources and baked files share one tree of names.
/// What can't be found or read throws a `ContentError`. Safe to use from any thread.
class Content {
public:
    [[nodiscard]] static std::optional<std::filesystem::path> Find(std::string_view file);
    [[nodiscard]] static std::string ReadFile(std::string_view file);
    [[nodiscard]] static Json ReadJson(std::string_view file);
    /// The files below a folder that end in the extension (".json"), sorted.
    [[nodiscard]] static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Reads a record strictly from a file named without its ".json": `Content::Read("settings/items", items)`.
    template <class T>
    static void Read(std::string_view name, T& record)
    {
        const std::string file = std::string(name) + ".json";
        Reader reader(file);
        Codec<T>::Read(record, ReadJson(file), reader);
    }

    template <class T>
    [[nodiscard]] static T Read(std::string_view name)
    {
        T record{};
        Read(name, record);
        return record;
    }
};

}
