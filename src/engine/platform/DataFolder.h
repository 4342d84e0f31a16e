#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Small files in the folder where the player's data is kept.
namespace Engine::DataFolder {

/// Where a game of that name keeps its data for this account: under $XDG_DATA_HOME, else under the home folder that
/// $HOME or the account names. Throws when neither gives an absolute path, rather than fall back on the working folder.
[[nodiscard]] std::filesystem::path DefaultFolder(std::string_view game);
[[nodiscard]] std::filesystem::path PathOf(std::string_view name);
/// Nothing when there is no such file, or it cannot be opened.
[[nodiscard]] std::optional<std::string> Read(std::string_view name);
/// Replaces the file in one step, so that a crash never leaves half of it. Throws when it cannot be written.
void Write(std::string_view name, std::string_view text);

}
