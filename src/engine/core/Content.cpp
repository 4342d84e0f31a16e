/*
 * Resolves names against the content folders from the application's options, then reads or lists
 * what it finds. Reading goes from `ReadJson` through `ReadFile` to `Find`, and failures there
 * become a `ContentError` that starts with the file's name.
 */
#include "engine/core/Content.h"

#include "engine/core/Application.h"

#include <fstream>
#include <set>

namespace Engine {

namespace fs = std::filesystem;

std::optional<fs::path> Content::Find(std::string_view file)
{
    // The folders are tried in order, so a file in an earlier one hides its namesake in a later
    // one.
    for (const fs::path& folder : Application::Current().Options().contentFolders) {
        if (std::error_code error; fs::exists(folder / file, error)) {
            return folder / file;
        }
    }
    return std::nullopt;
}

std::string Content::ReadFile(std::string_view file)
{
    const std::optional<fs::path> path = Find(file);
    if (!path) {
        throw ContentError(fmt::format("{}: there is no such file", file));
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that turns out shorter than its size fails the read, while an empty file passes and
    // gives an empty text.
    if (error || !std::ifstream(*path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(fmt::format("{}: the file can't be read", file));
    }
    return bytes;
}

Json Content::ReadJson(std::string_view file)
{
    std::string error;
    std::optional<Json> json = Json::Parse(ReadFile(file), &error);
    if (!json) {
        throw ContentError(fmt::format("{}: {}", file, error));
    }
    return std::move(*json);
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension)
{
    // The set sorts the names and merges a file that is in several folders.
    std::set<std::string> files;
    for (const fs::path& root : Application::Current().Options().contentFolders) {
        // A root without this folder gives an empty iteration instead of an exception.
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
                files.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {files.begin(), files.end()};
}

}
