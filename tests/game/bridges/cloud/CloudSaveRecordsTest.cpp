/*
 * Checks the forms in which saves travel between the game, the cloud and the local store, and the
 * rules that weigh two saves against each other. The first tests convert plain values and need no
 * running game: versions, the JSON document, play times and the recommendation. The last two start
 * the game to follow the session tokens, which belong in the credential store and must stay out of
 * both the key-value store and the cloud document.
 */
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "game/bridges/cloud/CloudConflictData.h"
#include "game/bridges/cloud/CloudModelSaveData.h"
#include "game/bridges/cloud/SavingModelCloudData.h"
#include "game/models/saving/DataGroup.h"
#include "game/models/saving/LocalSaver.h"
#include "game/models/saving/SavingModel.h"
#include "game/ui/cloud/CloudStorage.h"
#include "support/GameTest.h"

namespace Dustreach {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

DataVersion Version(std::string_view text)
{
    // Text that does not parse throws here, so a typing slip in a test cannot pass as some default
    // version.
    return DataVersion::Parse(text).value();
}

TEST(CloudModelSaveDataTest, VersionsGoOutAsFourPartsAndComeBackWithTheirOwnCount)
{
    const struct {
        const char* version;
        CloudModelSaveDataVersion cloud;
        const char* back;
    } cases[] = {
        {"1.4", {1, 4, -1, -1}, "1.4"},
        {"1.4.2", {1, 4, 2, -1}, "1.4.2"},
        {"1.4.2.9", {1, 4, 2, 9}, "1.4.2.9"},
    };
    for (const auto& test : cases) {
        CloudModelSaveDataVersion cloud;
        cloud.SetData(Version(test.version));
        EXPECT_EQ(ToJsonText(cloud), ToJsonText(test.cloud)) << test.version;
        EXPECT_EQ(cloud.GetVersion().ToString(), test.back) << test.version;
    }
    // Reading stops at the first absent part, so the 7 behind the -1 is dropped.
    EXPECT_EQ(CloudModelSaveDataVersion({1, 4, -1, 7}).GetVersion().ToString(), "1.4");
}

TEST(CloudModelSaveDataTest, TheDocumentKeepsTypesAndOrderAndLeavesTheTokensOut)
{
    // The token group stands between two others, so leaving it out must not disturb the order of
    // the rest. The values of "Mixed" probe which texts become numbers.
    const GameSave save{{
        {std::string(DataGroup::GlobalProgressModel), {{"CurrentSceneIndex", "1"}}, Version("1.4.2")},
        {std::string(DataGroup::SavingModelCloudStorage), {{"CloudAuthToken", "secret"}}, Version("1.4.2")},
        {std::string(DataGroup::AudioModel), {{"IsSoundEnabled", "True"}, {"IsMusicEnabled", "False"}},
            Version("1.4.2")},
        {"Mixed",
            {{"f", "1.5"}, {"padded", "007"}, {"text", "howdy"}, {"big", "1e5"}, {"empty", ""}, {"minus", "-3"},
                {"never", "9223372036854775807"}, {"lowest", "-9223372036854775808"}, {"huge", "18446744073709551615"}},
            Version("2.0")},
        {"Nothing", {}, Version("1.0")},
    }};

    const std::string document = CloudSave::CloudStorage::GetAllData(save);
    EXPECT_EQ(document.find("secret"), std::string::npos);
    EXPECT_THAT(document,
        testing::StartsWith(
            R"({"GlobalProgressModel":{"Data":{"CurrentSceneIndex":1},"CloudVersion":{"Major":1,"Minor":4,"Build":2,"Revision":-1}},)"
            R"("AudioModel":{"Data":{"IsSoundEnabled":true,"IsMusicEnabled":false},"CloudVersion":{"Major":1,"Minor":4,)"));
    // Texts such as 1.5, -3 and both ends of the signed 64-bit range go out as numbers. "007" and
    // "1e5" stay strings, since as numbers they could come back spelled differently, and "huge"
    // stays one because it lies above that range.
    EXPECT_NE(
        document.find(R"("Data":{"f":1.5,"padded":"007","text":"howdy","big":"1e5","empty":"","minus":-3,)"
                      R"("never":9223372036854775807,"lowest":-9223372036854775808,"huge":"18446744073709551615"})"),
        std::string::npos)
        << document;
    EXPECT_NE(document.find(R"("Nothing":{"Data":{},)"), std::string::npos) << document;

    const std::optional<GameSave> back = ReadCloudDocument(document);
    ASSERT_TRUE(back);
    std::vector<std::string> groups;
    for (const ModelSaveData& group : back->dataByModels) {
        groups.push_back(group.group);
    }
    EXPECT_THAT(groups, ElementsAre("GlobalProgressModel", "AudioModel", "Mixed", "Nothing"));
    // Index 2 here matches index 3 of the original, because the token group between them was left
    // out.
    EXPECT_EQ(back->dataByModels[2].data, save.dataByModels[3].data) << "every text comes back as it was saved";
    EXPECT_EQ(back->dataByModels[0].version.ToString(), "1.4.2");
}

TEST(CloudModelSaveDataTest, ADownloadedTokenGroupIsDroppedAndGarbageIsNoSave)
{
    // The cloud's own copy may hold a token group, so reading filters as well as writing.
    // AudioModel has no CloudVersion and is still accepted, and JSON true becomes the "True" of a
    // local save.
    const auto back = ReadCloudDocument(
        R"({"SavingModelCloudStorage": {"Data": {"a": "b"}}, "AudioModel": {"Data": {"IsSoundEnabled": true}}})");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->dataByModels.size(), 1);
    EXPECT_EQ(back->dataByModels[0].group, "AudioModel");
    EXPECT_THAT(back->dataByModels[0].data, ElementsAre(Pair("IsSoundEnabled", "True")));
    // Broken JSON and valid JSON that is not an object both give no save at all, rather than an
    // empty one.
    for (const char* garbage : {"", "[]", "{", "null", "12"}) {
        EXPECT_FALSE(ReadCloudDocument(garbage)) << garbage;
    }
}

TEST(CloudConflictDataTest, PlayTimesReadAsTheConflictWindowShowsThem)
{
    // Under a minute the seconds show, cut and not rounded: 59.9 gives 59. From 60 on they are
    // dropped: 3725 is 3600 + 2 * 60 + 5, so "1h 2min". Hours do not roll over into days, so 90000
    // gives 25h.
    const std::pair<double, const char*> cases[] = {
        {0, "0h 0m"}, {45, "0m 45sec"}, {59.9, "0m 59sec"}, {60, "0h 1min"}, {3725, "1h 2min"}, {90000, "25h 0min"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(CloudConflictData::GetTimeString(seconds), text) << seconds;
    }
}

TEST(CloudConflictDataTest, RecommendsTheSaveFurtherOnThenTheOneWithMorePlay)
{
    // The further location wins whatever the play times: local 3 beats cloud 2 despite 10 s
    // against 900 s. Play time counts only at equal locations, and a full tie goes to the cloud.
    const struct {
        CloudConflictData::ConflictData data;
        bool local;
    } cases[] = {
        {{.LocalSavePlayTime = 10, .CloudSavePlayTime = 900, .LocalLocationId = 3, .CloudLocationId = 2}, true},
        {{.LocalSavePlayTime = 900, .CloudSavePlayTime = 10, .LocalLocationId = 1, .CloudLocationId = 2}, false},
        {{.LocalSavePlayTime = 101, .CloudSavePlayTime = 100, .LocalLocationId = 2, .CloudLocationId = 2}, true},
        {{.LocalSavePlayTime = 100, .CloudSavePlayTime = 100, .LocalLocationId = 2, .CloudLocationId = 2}, false},
    };
    for (const auto& test : cases) {
        const CloudConflictData conflict(test.data);
        EXPECT_EQ(conflict.IsLocalRecommended(), test.local)
            << test.data.LocalLocationId << " " << test.data.LocalSavePlayTime;
    }
    CloudConflictData conflict(cases[0].data);
    bool chosen = false;
    conflict.SetCloudChooseAction([&](bool cloud) { chosen = cloud; });
    // The flag starts as false, so it turns true only if the choice is handed on to the action set
    // above.
    conflict.CloudChosen()(true);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(conflict.LocalSavePlayTime(), "0m 10sec");
    EXPECT_EQ(conflict.CloudSavePlayTime(), "0h 15min");
}

class SavingModelCloudDataTest : public GameTest {
protected:
    static constexpr const char* AuthKey = "CloudAuthToken";
    static constexpr const char* RefreshKey = "CloudRefreshToken";

    [[nodiscard]] static std::string Credentials()
    {
        // A missing file reads as empty text, so a check that a token is absent passes without a
        // file too.
        return DataFolder::Read(Varnek::Nimbrel::CredentialStore::FileName).value_or("");
    }
};

TEST_F(SavingModelCloudDataTest, TokensLiveOnlyInTheCredentialStoreAndLeftoversMoveThereOnce)
{
    // Written before the game starts, as tokens left behind in the key-value store.
    Store().SetString(AuthKey, "old-auth");
    Store().SetString(RefreshKey, "old-refresh");
    Store().Flush();
    StartGame();

    SavingModelCloudData data(AuthKey, RefreshKey);
    data.Load();
    EXPECT_EQ(data.AuthToken(), "old-auth");
    EXPECT_EQ(data.RefreshToken(), "old-refresh");
    EXPECT_FALSE(Store().HasKey(AuthKey));
    EXPECT_FALSE(Store().HasKey(RefreshKey));
    EXPECT_NE(Credentials().find("old-refresh"), std::string::npos);

    data.UpdateTokens("new-auth", "new-refresh");
    // The group comes out empty although the tokens have just changed: they reach the credential
    // file, not the save.
    const ModelSaveData group{data.SaveKey(), data.GetUpdates(true), data.Version()};
    EXPECT_THAT(group.data, IsEmpty()) << "nothing for the key-value store or the cloud save";
    LocalSaver saver;
    saver.SaveAllInstantly({{group}});
    // An empty group leaves not even its version key in the store.
    EXPECT_FALSE(Store().HasKey(LocalSaver::GetDataVersionSaveKey(DataGroup::SavingModelCloudStorage)));
    EXPECT_NE(Credentials().find("new-auth"), std::string::npos);
    // The new tokens replace the old ones in the file instead of joining them.
    EXPECT_EQ(Credentials().find("old-auth"), std::string::npos);

    saver.DeleteSave();
    // A fresh object has to read the tokens back from storage, so this does not merely test what
    // the first one remembers.
    SavingModelCloudData reloaded(AuthKey, RefreshKey);
    reloaded.Load();
    EXPECT_EQ(reloaded.AuthToken(), "new-auth") << "deleting the save leaves the tokens alone";

    // Clearing must reach the file too: the next object to load finds no token.
    reloaded.UpdateTokens("", "");
    (void)reloaded.GetUpdates(false);
    EXPECT_EQ(Credentials().find("new-auth"), std::string::npos);
    SavingModelCloudData signedOut(AuthKey, RefreshKey);
    signedOut.Load();
    EXPECT_FALSE(signedOut.AuthToken());
}

TEST_F(SavingModelCloudDataTest, TheGameMovesLeftoverTokensOutOfTheSaveAtStartAndNeverWritesThemBack)
{
    Store().SetString(SavingModel::AuthTokenKey, "left-auth");
    Store().SetString(SavingModel::RefreshTokenKey, "left-refresh");
    Store().Flush();
    StartGame();
    // A full save followed by a restart gives the game two chances to put the tokens back into the
    // store.
    SavingModel::Instance().SaveAll(true);
    RestartGame();

    EXPECT_FALSE(Store().HasKey(SavingModel::AuthTokenKey));
    EXPECT_FALSE(Store().HasKey(SavingModel::RefreshTokenKey));
    EXPECT_FALSE(Store().HasKey(LocalSaver::GetDataVersionSaveKey(DataGroup::SavingModelCloudStorage)));
    EXPECT_NE(Credentials().find("left-refresh"), std::string::npos);
    // The pointer form of the cast gives null for another type, which the assertion below reports.
    const auto* data = dynamic_cast<const SavingModelCloudData*>(&SavingModel::Instance().SaveableData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->AuthToken(), "left-auth");
    // Passes with no errors as well; what it rules out is an error of another kind.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("cannot be read, so nobody is signed in")))
        << "the cloud save takes them, and names neither";
}

}
}
