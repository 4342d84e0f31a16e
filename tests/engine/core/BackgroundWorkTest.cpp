/*
 * Waits for one job that returns and one that throws, then checks that Result hands over the value
 * or rethrows in the caller.
 */
#include "engine/core/BackgroundWork.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(BackgroundWorkTest, HandsOverItsResultOrWhatItThrew)
{
    BackgroundWork<int> answer([] { return 42; });
    BackgroundWork<int> failure([]() -> int { throw std::runtime_error("spoilt"); });
    while (!answer.IsDone() || !failure.IsDone()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(answer.Result(), 42);
    EXPECT_THROW((void)failure.Result(), std::runtime_error) << "on the caller's thread, not the worker's";
}

}
}
