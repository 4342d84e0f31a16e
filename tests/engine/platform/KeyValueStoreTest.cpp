#include "engine/platform/KeyValueStore.h"

#include "support/TemporaryFolder.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Engine {
namespace {

/// While this lives, no file can grow beyond a few pages.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &_before);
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
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class KeyValueStoreTest : public testing::Test {
protected:
    void Reopen()
    {
        _store.reset();
        _store.emplace(_folder.Path());
    }

    TemporaryFolder _folder;
    std::optional<KeyValueStore> _store{std::in_place, _folder.Path()};
};

TEST_F(KeyValueStoreTest, ACrashLeavesExactlyTheLastFlush)
{
    const std::string awkward("it's \0 ünï", 12);
    _store->SetString("gone", "soon");
    ASSERT_TRUE(_store->Flush());
    _store->DeleteAll();
    _store->SetString("text", awkward);
    _store->SetString("empty", "");
    _store->SetInt("number", -5);
    ASSERT_TRUE(_store->Flush());
    _store->SetInt("number", 6);
    _store->DeleteKey("text");

    Reopen();
    EXPECT_FALSE(_store->HasKey("gone"));
    EXPECT_EQ(_store->GetString("text"), awkward);
    EXPECT_EQ(_store->GetString("empty", "fallback"), "");
    EXPECT_EQ(_store->GetInt("number"), -5);
    EXPECT_EQ(_store->GetInt("text", 9), 9);
}

TEST_F(KeyValueStoreTest, AFailedFlushKeepsTheOldSaveWholeAndGoesOutWithTheNext)
{
    const auto failToSave = [&](int level) {
        _store->SetInt("level", level);
        _store->SetString("map", std::string(100'000, 'x'));
        const FullDisk fullDisk;
        EXPECT_FALSE(_store->Flush());
    };
    _store->SetInt("level", 1);
    ASSERT_TRUE(_store->Flush());

    failToSave(2);
    Reopen();
    EXPECT_EQ(_store->GetInt("level"), 1);
    EXPECT_FALSE(_store->HasKey("map"));

    failToSave(3);
    EXPECT_TRUE(_store->WriteError());
    EXPECT_TRUE(_store->Flush());
    EXPECT_FALSE(_store->WriteError());
    Reopen();
    EXPECT_EQ(_store->GetInt("level"), 3);
}

TEST_F(KeyValueStoreTest, UnreadableSavesAreSetAsideAndNeverOverwritten)
{
    std::map<std::string, std::filesystem::path> kept;
    for (const std::string garbage : {"first", "second"}) {
        _folder.Write("save.db", garbage + std::string(200, '.'));
        Reopen();
        kept[garbage] = _store->UnreadableSave().value();
        _store->SetInt("level", 1);
        EXPECT_TRUE(_store->Flush());
    }

    for (const auto& [garbage, file] : kept) {
        std::string text;
        std::ifstream(file) >> text;
        EXPECT_THAT(text, testing::StartsWith(garbage));
    }
}

TEST_F(KeyValueStoreTest, ASecondGameOnTheFolderIsRefused)
{
    EXPECT_THROW(KeyValueStore{_folder.Path()}, StoreInUseError);
}

}
}
