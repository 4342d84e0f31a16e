/*
 * Makes a uniquely named folder below the system's temporary directory, fills it on request and
 * deletes it with its contents at the end.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "dustreach-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Can't make a temporary folder.");
    }
    // mkdtemp has replaced the X's in place, so pattern now holds the real name.
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(std::string_view file, std::string_view text) const
{
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << text;
}
