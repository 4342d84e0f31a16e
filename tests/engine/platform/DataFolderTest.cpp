/*
 * Checks how the default data folder is chosen from XDG_DATA_HOME and HOME, with the account
 * database's home folder as the last resort. Both variables are set through scoped objects, so one
 * case's environment is restored before the next begins.
 */
#include "engine/platform/DataFolder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Sets or unsets a variable of the environment for the life of this object.
class Variable {
public:
    Variable(const char* name, const char* value)
        : _name(name)
    {
        if (const char* before = std::getenv(name)) {
            // Copied, since the text that getenv points to may change once the variable is set
            // below.
            _before = before;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }

    Variable(const Variable&) = delete;

    ~Variable() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* _name;
    std::optional<std::string> _before;
};

TEST(DataFolderTest, TheDefaultFolderIsUnderTheAccountsHomeAndNeverTheWorkingFolder)
{
    const std::filesystem::path accountHome = getpwuid(getuid())->pw_dir;
    // A null leaves the variable unset. Relative values count as little as missing ones: "data"
    // with "." gives the account's home.
    const struct {
        const char* dataHome;
        const char* home;
        std::filesystem::path folder;
    } cases[] = {
        {"/data", "/home/ada", "/data/dustreach"},
        {nullptr, "/home/ada", "/home/ada/.local/share/dustreach"},
        {"", nullptr, accountHome / ".local/share/dustreach"},
        {"data", ".", accountHome / ".local/share/dustreach"},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        const Variable dataHomeVariable("XDG_DATA_HOME", dataHome);
        const Variable homeVariable("HOME", home);
        EXPECT_EQ(DataFolder::DefaultFolder("dustreach"), folder) << (home ? home : "no HOME");
    }
}

}
}
