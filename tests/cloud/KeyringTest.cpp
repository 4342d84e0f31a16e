/*
 * Tests CredentialStore against a real keyring daemon, started for the test on a private bus.
 * PrivateKeyring makes the folders, then the bus, then the daemon, and at last points
 * DBUS_SESSION_BUS_ADDRESS at that bus, so that a store built afterwards finds this daemon. A step
 * that fails leaves its reason in _failure, which the fixture turns into a skipped test, or into a
 * failed one where CI is set. Tests get their first store through AnsweredStore, which waits for
 * the daemon.
 */
#include "cloud/CredentialStore.h"
#include "desktop-bus/PrivateBus.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Cloud {

using Varnek::Nimbrel::CredentialStore;

namespace {

constexpr const char* KeyringDaemon = "gnome-keyring-daemon";
// The keyring's own password. A keyring without one is kept on disk unencrypted.
constexpr std::string_view KeyringPassword = "throwaway keyring";
constexpr auto KeyringStartTime = std::chrono::seconds(20);

// The fallback stands in for a variable that is not set; one that is set but empty is returned
// empty.
std::string Variable(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

/// Every file below the folder whose bytes hold the text.
std::vector<std::filesystem::path> FilesHolding(const std::filesystem::path& folder, std::string_view text)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Passes over folders and sockets, which cannot be read as files. A daemon may well keep
        // sockets in its runtime folder.
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream stream(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        // Compares raw bytes, so the text is found wherever it was written as it stands, in binary
        // files too.
        if (bytes.find(text) != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

/// A keyring daemon of the test's own, unlocked, on a private session bus, with a home and XDG folders that go with
/// the test. While it lives, the process's session bus is that bus.
class PrivateKeyring {
public:
    PrivateKeyring()
    {
        for (const char* folder : {"home", "data", "config", "cache", "runtime"}) {
            std::filesystem::create_directories(_root.Path() / folder);
        }
        // The XDG rules ask for a runtime folder that its owner alone may enter, which is mode
        // 0700.
        std::filesystem::permissions(_root.Path() / "runtime", std::filesystem::perms::owner_all);
        try {
            // The bus sits in an optional so that it can be started here, inside the try. As a
            // plain member its exception would leave the constructor and fail the test instead of
            // allowing a skip.
            _bus.emplace();
        } catch (const std::runtime_error& error) {
            _failure = error.what();
            return;
        }
        // This is the daemon's whole environment, with nothing inherited beside PATH. That keeps
        // it away from the home, the keyrings and the session bus of whoever runs the test.
        _environment = {"HOME=" + (_root.Path() / "home").string(), "XDG_DATA_HOME=" + (_root.Path() / "data").string(),
            "XDG_CONFIG_HOME=" + (_root.Path() / "config").string(),
            "XDG_CACHE_HOME=" + (_root.Path() / "cache").string(),
            "XDG_RUNTIME_DIR=" + (_root.Path() / "runtime").string(), "DBUS_SESSION_BUS_ADDRESS=" + _bus->Address(),
            "PATH=" + Variable("PATH", "/usr/bin")};
        Spawn();
        // Returning before the variable is replaced keeps a rule that the destructor relies on: an
        // empty _failure means that DBUS_SESSION_BUS_ADDRESS was changed and has to be put back.
        if (!_failure.empty()) {
            return;
        }
        const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        _previousBus = previous ? std::optional<std::string>(previous) : std::nullopt;
        setenv("DBUS_SESSION_BUS_ADDRESS", _bus->Address().c_str(), 1);
    }

    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    // Ends the daemon and waits for it before the members go, so its bus and its folders are still
    // there while it shuts down.
    ~PrivateKeyring()
    {
        // The pid is 0 when nothing was started or when Exited has already collected the daemon.
        // The check matters because kill with pid 0 would signal the test's own process group.
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
        if (!_failure.empty()) {
            return;
        }
        // A variable that was not set before is removed again, not left behind as an empty one.
        if (_previousBus) {
            setenv("DBUS_SESSION_BUS_ADDRESS", _previousBus->c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

    /// Empty when the daemon runs; otherwise why it could not be started.
    [[nodiscard]] const std::string& Failure() const { return _failure; }
    /// Where the daemon keeps its keyrings, and so everything else that the test made.
    [[nodiscard]] const std::filesystem::path& Root() const { return _root.Path(); }

    /// Whether the daemon has died, and how, for a test's message.
    [[nodiscard]] std::string Exited()
    {
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the daemon still runs, so asking does not block.
        if (_pid <= 0 || waitpid(_pid, &status, WNOHANG) != _pid) {
            return "";
        }
        // The process has been collected and its number may be given to another one, so the
        // destructor must not signal it.
        _pid = 0;
        // An exit with code 1 is reported as status 1, an end by a signal as -1.
        return std::string(KeyringDaemon) + " exited with status "
            + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }

private:
    // Starts the daemon with a pipe as its standard input, through which --unlock takes the
    // password, so the password does not show up among the arguments.
    void Spawn()
    {
        int input[2];
        if (pipe(input) != 0) {
            _failure = "no pipe for the keyring's password";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        // Were the child to keep the pipe's writing end, it would hold its own input open and wait
        // for an end of file that cannot come.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words{KeyringDaemon, "--foreground", "--unlock", "--components=secrets"};
        std::vector<char*> arguments;
        // posix_spawnp wants mutable, null-terminated arrays of pointers. These point into the
        // strings of words and _environment, so neither vector may change before the call.
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        std::vector<char*> environment;
        for (std::string& variable : _environment) {
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        // The error number is the return value here, not errno, and 0 means that the child was
        // created.
        const int failure = posix_spawnp(&_pid, KeyringDaemon, &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        if (failure != 0) {
            // After a failed spawn the pid's value is unspecified, so it is reset for the check in
            // the destructor.
            _pid = 0;
            _failure = std::string(KeyringDaemon) + " could not be started: install the package gnome-keyring";
        } else if (write(input[1], KeyringPassword.data(), KeyringPassword.size())
            != static_cast<ssize_t>(KeyringPassword.size())) {
            // The daemon is already running in this case. The destructor looks at _pid before
            // _failure, so it is still ended.
            _failure = "the keyring's password could not be given";
        }
        // Closing the last writing end gives the daemon its end of file, which marks where the
        // password stops.
        close(input[1]);
    }

    // Declared first and so destroyed last: the folders outlast the bus.
    TemporaryFolder _root;
    std::optional<DesktopBus::PrivateBus> _bus;
    std::vector<std::string> _environment;
    pid_t _pid = 0;
    std::string _failure;
    // Empty when the variable was not set before, which is not the same as set to an empty text.
    std::optional<std::string> _previousBus;
};

}

class KeyringTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string& why = _keyring.Failure(); !why.empty()) {
            // A developer's machine may lack the daemon, so there the test is skipped. Under CI a
            // skip could go unnoticed, so there it counts as a failure.
            if (std::getenv("CI")) {
                FAIL() << why;
            }
            GTEST_SKIP() << why;
        }
    }

    /// A store for the folder once the keyring answers on the bus, which takes the daemon a moment after its start.
    CredentialStore AnsweredStore(const std::filesystem::path& folder)
    {
        const auto end = std::chrono::steady_clock::now() + KeyringStartTime;
        while (std::chrono::steady_clock::now() < end) {
            // A store built before the daemon answers reports no keyring, so each round asks a new
            // one.
            CredentialStore store(folder);
            if (store.UsesKeyring()) {
                return store;
            }
            // A daemon that has died will not answer any more, so the wait ends here with its exit
            // status instead of running out its 20 seconds.
            if (const std::string exited = _keyring.Exited(); !exited.empty()) {
                ADD_FAILURE() << exited;
                return store;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "the keyring never answered on the private bus";
        return CredentialStore(folder);
    }

    PrivateKeyring _keyring;
    TemporaryFolder _data;
};

TEST_F(KeyringTest, CredentialsGoToAnAnsweringKeyringAndNothingOfThemToTheDataFolder)
{
    const std::string token = "eyJ0eXAiOiJhY2Nlc3MifQ.keyring-test-signature";
    CredentialStore store = AnsweredStore(_data.Path());
    // AnsweredStore returns a store even after it has reported a failure, so this stops the test
    // before it would check a store without a keyring.
    ASSERT_TRUE(store.UsesKeyring());
    EXPECT_FALSE(store.Read("token"));

    EXPECT_TRUE(store.Write("token", token));
    EXPECT_EQ(store.Read("token"), token);
    // As the next start finds it; another data folder's entries are its own.
    EXPECT_EQ(CredentialStore(_data.Path()).Read("token"), token);
    const TemporaryFolder other;
    EXPECT_FALSE(CredentialStore(other.Path()).Read("token"));

    // The store must not have written its fallback file beside the keyring entry either.
    EXPECT_FALSE(std::filesystem::exists(_data.Path() / CredentialStore::FileName));
    EXPECT_TRUE(FilesHolding(_data.Path(), token).empty());
    // The keyring's own files are encrypted with its password.
    EXPECT_TRUE(FilesHolding(_keyring.Root(), token).empty());

    store.Delete("token");
    EXPECT_FALSE(store.Read("token"));
    // A second store asks the keyring anew, which shows that the entry itself is gone and not just
    // something the first store remembered.
    EXPECT_FALSE(CredentialStore(_data.Path()).Read("token"));
}

}
