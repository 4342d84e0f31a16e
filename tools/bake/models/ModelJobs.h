#pragma once

#include "bake/Job.h"

namespace Bake {

/// One job for each model, and one for the atlas of their icons.
std::vector<Job> PlanModels(const Path& contentFolder);

}
