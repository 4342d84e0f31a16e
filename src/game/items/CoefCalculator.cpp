/*
 * Derives income from the number of completed expeditions: both rates grow linearly from a base
 * through one shared formula.
 */
#include "game/items/CoefCalculator.h"

namespace Dustreach::CoefCalculator {

namespace {

constexpr int ItemFindPerExpedition = 10;
constexpr float MinutesPerHour = 60.0f;

float Grown(float base, int completedExpeditions, float itemFindToDouble)
{
    // With `itemFindToDouble` at 50, 5 expeditions give 50 / 50 + 1, twice the base, and 0
    // expeditions give the base itself.
    return base * (static_cast<float>(GetTotalItemFind(completedExpeditions)) / itemFindToDouble + 1.0f);
}

}

int GetTotalItemFind(int completedExpeditions)
{
    return completedExpeditions * ItemFindPerExpedition;
}

int CalculateCoinsPerMinute(int completedExpeditions, std::int64_t minutes, const Coefficients& coefficients)
{
    const float coinsPerHour =
        Grown(coefficients.coinCoefficientOne, completedExpeditions, coefficients.coinCoefficientTwo);
    // Rounding comes last, so fractions of a coin add up: 20 an hour over 6 minutes gives 2, not
    // 0.
    return RoundToInt(coinsPerHour / MinutesPerHour * static_cast<float>(minutes));
}

float CalculateResourcesPercentage(int completedExpeditions, const Coefficients& coefficients)
{
    return Grown(coefficients.resourceCoefficientOne, completedExpeditions, coefficients.resourceCoefficientTwo);
}

}
