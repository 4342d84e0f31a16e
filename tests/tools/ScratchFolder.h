#pragma once

#include "bake/Job.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace Bake {

/// A folder that goes with the test.
struct ScratchFolder {
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    const Path path = Path(testing::TempDir()) / ("dustreach-bake-" + std::to_string(getpid()));
};

}
