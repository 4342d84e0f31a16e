#pragma once

#include <filesystem>
#include <string_view>

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    /// Writes a file below the folder, making the folders on its way.
    void Write(std::string_view file, std::string_view text) const;

private:
    std::filesystem::path _path;
};
