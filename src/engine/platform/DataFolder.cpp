#include "engine/platform/DataFolder.h"

#include "engine/core/Application.h"

#include <fstream>
#include <sstream>

namespace Engine::DataFolder {

std::filesystem::path PathOf(std::string_view name)
{
    return Application::Current().Options().dataFolder / name;
}

std::optional<std::string> Read(std::string_view name)
{
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void Write(std::string_view name, std::string_view text)
{
    const std::filesystem::path path = PathOf(name);
    const std::filesystem::path draft = std::filesystem::path(path) += ".tmp";
    std::filesystem::create_directories(path.parent_path());

    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        throw std::runtime_error("Cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

}
