#pragma once

#include "game/models/settings/CoefficientRemoteSettings.h"

/// The player's income, which grows with the number of different expeditions completed.
namespace Dustreach::CoefCalculator {

[[nodiscard]] int GetTotalItemFind(int completedExpeditions);
/// The coins of that many minutes.
[[nodiscard]] int CalculateCoinsPerMinute(
    int completedExpeditions, std::int64_t minutes, const Coefficients& coefficients);
[[nodiscard]] float CalculateResourcesPercentage(int completedExpeditions, const Coefficients& coefficients);

}
