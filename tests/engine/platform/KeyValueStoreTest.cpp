/*
 * Tests the store that keeps the game's values in save.db, through crashes, failed writes, damaged
 * files and missing permissions. Changes stay in memory until Flush hands them to be written in
 * the background, and WaitForFlushes tells whether that worked. Most tests change values, flush,
 * reopen the store on the same folder and compare what comes back. Helpers limit the size of files
 * to imitate a full disk, and open the store as another account.
 */
#include "engine/platform/KeyValueStore.h"

#include "support/TemporaryFolder.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Engine {
namespace {

/// While this lives, no file can grow beyond a few pages.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays, so that the destructor may raise the
        // soft one again.
        const rlimit small{32 * 1024, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // Set before the constructor's body lowers the limit. With the signal ignored, a write past
    // the limit fails with an error instead of ending the process.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Opens a store on the folder in a child process of an account that owns nothing there, since permissions don't
/// hold for root. Returns why it refused, or "opened".
std::string OpenAsStranger(const std::filesystem::path& folder)
{
    constexpr uid_t nobody = 65534;
    int channel[2];
    if (pipe(channel) != 0) {
        throw std::runtime_error("no pipe");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string answer = "opened";
        // The group goes first, since the process may no longer change it once it has given up
        // root. An account other than root is already bound by permissions and stays as it is.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
            answer = "can't become another account";
        } else {
            try {
                const KeyValueStore store(folder);
            } catch (const StoreUnavailableError& refusal) {
                answer = refusal.what();
            } catch (const std::exception& failure) {
                answer = std::string("another error: ") + failure.what();
            }
        }
        static_cast<void>(write(channel[1], answer.data(), answer.size()));
        // Leaves without running the test's destructors or exit handlers, which belong to the
        // parent.
        _exit(0);
    }
    // While the parent held this end open, the read below would never see the end of the answer.
    close(channel[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return answer;
}

class KeyValueStoreTest : public testing::Test {
protected:
    /// Flushes and waits for the disk; false when the write failed.
    bool FlushAndWait()
    {
        _store->Flush();
        return _store->WaitForFlushes();
    }

    void Reopen()
    {
        // A folder takes one store at a time, so the old one goes first. Flushes already asked for
        // still land, while changes made since the last one are lost, as in a crash.
        _store.reset();
        _store.emplace(_folder.Path());
    }

    // Declared before the store, so that the folder outlives it.
    TemporaryFolder _folder;
    std::optional<KeyValueStore> _store{std::in_place, _folder.Path()};
};

TEST_F(KeyValueStoreTest, ACrashLeavesExactlyTheLastFlush)
{
    // The length is given because the text holds a zero byte, where a plain literal would end. It
    // counts bytes: ü and ï take two each, which makes 12.
    const std::string awkward("it's \0 ünï", 12);
    _store->SetString("gone", "soon");
    ASSERT_TRUE(FlushAndWait());
    _store->DeleteAll();
    _store->SetString("text", awkward);
    _store->SetString("empty", "");
    _store->SetInt("number", -5);
    // Not waited for, so reopening must let it land. The 6 and the deletion come after it and must
    // not be seen.
    _store->Flush();
    _store->SetInt("number", 6);
    _store->DeleteKey("text");

    Reopen();
    EXPECT_FALSE(_store->HasKey("gone"));
    EXPECT_EQ(_store->GetString("text"), awkward);
    EXPECT_EQ(_store->GetString("empty", "fallback"), "");
    EXPECT_EQ(_store->GetInt("number"), -5);
    // A key that holds text gives the fallback when read as a number.
    EXPECT_EQ(_store->GetInt("text", 9), 9);
}

TEST_F(KeyValueStoreTest, KeysAreDeletedByPrefixAndNoneBeside)
{
    // The neighbours differ from the prefix only at its end or its start, such as "Crate_Farm"
    // without the last underscore.
    for (const char* key :
        {"Crate_Farm_1", "Crate_Farm_2", "Crate_Farm", "Crate_FarmHouse_1", "Crate_Far", "Barrel_Farm_1"}) {
        _store->SetString(key, "kept");
    }
    ASSERT_TRUE(FlushAndWait());
    _store->DeleteKeysStartingWith("Crate_Farm_");
    _store->DeleteKeysStartingWith("Nothing_");
    ASSERT_TRUE(FlushAndWait());

    Reopen();
    for (const char* key : {"Crate_Farm_1", "Crate_Farm_2"}) {
        EXPECT_FALSE(_store->HasKey(key)) << key;
    }
    for (const char* key : {"Crate_Farm", "Crate_FarmHouse_1", "Crate_Far", "Barrel_Farm_1"}) {
        EXPECT_EQ(_store->GetString(key), "kept") << key;
    }
}

TEST_F(KeyValueStoreTest, AFlushReturnsBeforeABusyDiskHasWrittenItAndTheFlushesLandInTheirOrder)
{
    using Clock = std::chrono::steady_clock;
    // The lock is held for at least this long, and all three flushes must return within half of
    // it, 150 ms.
    constexpr auto BusyFor = std::chrono::milliseconds(300);
    _store->SetInt("level", 0);
    ASSERT_TRUE(FlushAndWait());

    // Another connection holds the file, as a busy disk would hold the write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((_folder.Path() / "save.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const Clock::time_point start = Clock::now();
    for (int level = 1; level <= 3; ++level) {
        _store->SetInt("level", level);
        // Each flush has a key of its own, so a lost one shows even though "level" is overwritten
        // by the next.
        _store->SetInt(fmt::format("reached{}", level), level);
        _store->Flush();
    }
    EXPECT_LT(Clock::now() - start, BusyFor / 2);
    std::this_thread::sleep_for(BusyFor);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(_store->WaitForFlushes());
    // Never flushed, so "level" comes back as 3.
    _store->SetInt("level", 4);
    Reopen();
    EXPECT_EQ(_store->GetInt("level"), 3);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(_store->GetInt(fmt::format("reached{}", level)), level);
    }
}

TEST_F(KeyValueStoreTest, AFailedFlushKeepsTheOldSaveWholeAndGoesOutWithTheNext)
{
    const auto failToSave = [&](int level) {
        _store->SetInt("level", level);
        // 100,000 bytes can't fit under the limit of 32 KiB, which is 32,768. The limit ends with
        // the lambda, so later flushes can succeed.
        _store->SetString("map", std::string(100'000, 'x'));
        const FullDisk fullDisk;
        EXPECT_FALSE(FlushAndWait());
    };
    _store->SetInt("level", 1);
    ASSERT_TRUE(FlushAndWait());

    failToSave(2);
    // Reopening drops the failed changes, and the save must hold neither of them, not even the
    // small number.
    Reopen();
    EXPECT_EQ(_store->GetInt("level"), 1);
    EXPECT_FALSE(_store->HasKey("map"));

    failToSave(3);
    EXPECT_TRUE(_store->WriteError());
    // The same store is kept this time and nothing is set again, so the changes that failed must
    // go out with this flush.
    EXPECT_TRUE(FlushAndWait());
    EXPECT_FALSE(_store->WriteError());
    Reopen();
    EXPECT_EQ(_store->GetInt("level"), 3);
}

TEST_F(KeyValueStoreTest, UnreadableSavesAreSetAsideAndNeverOverwritten)
{
    std::map<std::string, std::filesystem::path> kept;
    // Two damaged saves in turn, so that setting the second aside could overwrite the first if
    // both got one name.
    for (const std::string garbage : {"first", "second"}) {
        _folder.Write("save.db", garbage + std::string(200, '.'));
        Reopen();
        // Throws, and so fails the test, when no file was set aside.
        kept[garbage] = _store->UnreadableSave().value();
        _store->SetInt("level", 1);
        EXPECT_TRUE(FlushAndWait());
    }

    for (const auto& [garbage, file] : kept) {
        std::string text;
        // Reads up to the first white space, and the damaged text has none.
        std::ifstream(file) >> text;
        EXPECT_THAT(text, testing::StartsWith(garbage));
    }
}

TEST_F(KeyValueStoreTest, ASecondGameOnTheFolderIsRefused)
{
    // The fixture's own store still holds the folder.
    EXPECT_THROW(KeyValueStore{_folder.Path()}, StoreInUseError);
}

}
}

namespace Engine {
namespace {

TEST_F(KeyValueStoreTest, ASaveRemovedOrCutShortWhileTheGameRunsIsWrittenWholeAtTheNextFlush)
{
    const auto file = _folder.Path() / "save.db";
    const struct {
        std::string_view harm;
        std::function<void()> happen;
    } cases[] = {
        {"removed", [&] { std::filesystem::remove(file); }},
        {"emptied", [&] { std::filesystem::resize_file(file, 0); }},
        {"cut short", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
    };
    for (const auto& [harm, happen] : cases) {
        _store->SetInt("level", 4);
        _store->SetString("name", "Ada");
        ASSERT_TRUE(FlushAndWait());
        happen();
        // The only value set since the harm, yet the older ones must be in the file too: writing
        // just the changes would lose them.
        _store->SetInt("coins", 7);
        EXPECT_TRUE(FlushAndWait()) << harm;

        Reopen();
        // The store has mended the file itself, so nothing is left to set aside.
        EXPECT_FALSE(_store->UnreadableSave()) << harm;
        EXPECT_EQ(_store->GetInt("level"), 4) << harm;
        EXPECT_EQ(_store->GetString("name"), "Ada") << harm;
        EXPECT_EQ(_store->GetInt("coins"), 7) << harm;
    }
}

TEST_F(KeyValueStoreTest, ASaveOrFolderThatCantBeOpenedIsRefusedAndLeftAsItIs)
{
    _store->SetInt("level", 4);
    ASSERT_TRUE(FlushAndWait());
    // Closed so that the child is refused for the permissions and not because the folder is in
    // use.
    _store.reset();
    const auto file = _folder.Path() / "save.db";
    const auto folderPermissions =
        std::filesystem::perms::owner_all | std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    // Opens the folder to everyone, so that the file's own permissions are all that stands in the
    // way at first.
    std::filesystem::permissions(_folder.Path(), folderPermissions);
    const auto size = std::filesystem::file_size(file);

    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_THAT(OpenAsStranger(_folder.Path()), testing::HasSubstr("can't be opened (Permission denied)"));
    std::filesystem::permissions(file, std::filesystem::perms::all);

    // Neither listed nor locked, two games would share one save.
    std::filesystem::permissions(
        _folder.Path(), std::filesystem::perms::owner_read, std::filesystem::perm_options::remove);
    std::filesystem::permissions(_folder.Path(),
        std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        std::filesystem::perm_options::remove);
    EXPECT_THAT(OpenAsStranger(_folder.Path()), testing::HasSubstr("data folder"));
    std::filesystem::permissions(_folder.Path(), folderPermissions);

    // Neither refusal may have replaced or emptied the save, and with the permissions back it
    // opens as before.
    EXPECT_EQ(std::filesystem::file_size(file), size);
    Reopen();
    EXPECT_EQ(_store->GetInt("level"), 4);
    EXPECT_FALSE(_store->UnreadableSave());
}

}
}
