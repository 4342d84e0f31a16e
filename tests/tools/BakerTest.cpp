/*
 * Checks that baking runs no more jobs than it must, keeps the output folder in step with the job
 * list and reports failures under the job's name. Tests call BakeAll repeatedly in a scratch
 * folder, with one cache for all checkouts, and judge it by the jobs run, the errors and the files
 * left.
 */
#include "bake/Baker.h"

#include "ScratchFolder.h"
#include "bake/Files.h"

#include <gmock/gmock.h>

namespace Bake {

namespace {

using std::filesystem::exists;

Job TextJob(const std::string& name, const std::string& text)
{
    // The file is written before the throw, so a failing job leaves half-done output for the baker
    // to keep out.
    return {name, Fingerprint().Add(text), [=](const JobFolders& folders) {
                WriteFile(folders.output / name, text);
                if (text == "broken") {
                    throw std::runtime_error("gave up halfway");
                }
            }};
}

class BakerTest : public testing::Test {
protected:
    BakeResult Run(const std::vector<Job>& jobs, const std::string& checkout = "baked")
    {
        return BakeAll(jobs, _folder.path / checkout, _folder.path / "cache");
    }

    ScratchFolder _folder;
    const Path _baked = _folder.path / "baked";
};

TEST_F(BakerTest, RunsOnlyWhatNoCheckoutHasBaked)
{
    EXPECT_EQ(Run({TextJob("a", "1"), TextJob("b", "1")}).jobsRun, 2);
    EXPECT_EQ(Run({TextJob("a", "2"), TextJob("b", "1")}).jobsRun, 1);
    EXPECT_EQ(ReadFile(_baked / "a"), "2");

    // The first run baked both of these, so a new checkout gets them from the cache, even though
    // "a" has been baked as "2" since.
    EXPECT_EQ(Run({TextJob("a", "1"), TextJob("b", "1")}, "other").jobsRun, 0);
    EXPECT_EQ(ReadFile(_folder.path / "other/a"), "1");
}

TEST_F(BakerTest, RestoresLostFilesAndRemovesOnlyItsOwnStaleOnes)
{
    Run({TextJob("kept", "1"), TextJob("deep/gone", "1")});
    std::filesystem::remove(_baked / "kept");
    WriteFile(_baked / "somebody else's", "");

    Run({TextJob("kept", "1")});

    EXPECT_TRUE(exists(_baked / "kept"));
    EXPECT_FALSE(exists(_baked / "deep/gone"));
    EXPECT_TRUE(exists(_baked / "somebody else's"));
}

TEST_F(BakerTest, AFailureIsReportedEveryTimeAndLeavesNoFile)
{
    Run({TextJob("a", "1")});
    // The second round shows that a failure is not cached as if it were a result.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(
            Run({TextJob("a", "broken"), TextJob("b", "1")}).errors, testing::ElementsAre("a: gave up halfway"));
        EXPECT_FALSE(exists(_baked / "a"));
        EXPECT_TRUE(exists(_baked / "b"));
    }
}

TEST_F(BakerTest, AChangedInputRunsOnlyItselfAndItsUser)
{
    const auto joined = [](const std::string& second) {
        const auto join = [](const JobFolders& folders) {
            WriteFile(folders.output / "both", ReadFile(folders.inputs[0] / "a") + ReadFile(folders.inputs[1] / "b"));
        };
        // The job's own fingerprint stays empty, so a change can reach it through its inputs
        // alone.
        return Job{"both", {}, join, {TextJob("a", "1"), TextJob("b", second)}};
    };
    Run({joined("2")});

    // The two are "b" and "both"; "a" is unchanged.
    EXPECT_EQ(Run({joined("3")}).jobsRun, 2);
    EXPECT_EQ(ReadFile(_baked / "both"), "13");
    // An input of another job is not itself put among the baked files.
    EXPECT_FALSE(exists(_baked / "a"));
}

}

}
