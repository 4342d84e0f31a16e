#pragma once

#include "bake/Job.h"

namespace Bake {

/// Every recipe in sounds/*.json becomes sounds/NAME-1.wav, NAME-2.wav and so on, one for each take.
std::vector<Job> PlanSounds(const Path& contentFolder);

/// music/NAME.abc becomes music/NAME.ogg.
std::vector<Job> PlanMusic(const Path& contentFolder);

}
