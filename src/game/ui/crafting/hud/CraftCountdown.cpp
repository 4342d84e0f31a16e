/*
 * Turns a batch's done time into a progress share, a time text and a skip flag, all taken from one
 * reading of the clock.
 */
#include "game/ui/crafting/hud/CraftCountdown.h"

#include "framework/TimeSpanExtensions.h"
#include "game/bridges/AdSettings.h"
#include "game/items/crafting/CraftSettings.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"

namespace Dustreach::UI {

CraftCountdown::CraftCountdown(const TimeModel& time, const SettingsModel& settings, const ICraftingItem& batch)
{
    // The done time may have passed a moment before the batch is marked done.
    const float secondsLeft = std::max(time.GetSecondsLeft(batch.CraftDoneTime()), 0.0f);
    const ItemCraftSettings* recipe = settings.Local().Craft().Get(batch.GetItemId());
    const float duration = recipe ? recipe->duration * static_cast<float>(batch.Count()) : 0.0f;
    // Four items of 30 seconds last 120; with 90 left the progress is 0.25. Without a recipe or
    // duration it counts as full, which avoids dividing by zero.
    progress = duration > 0.0f ? 1.0f - secondsLeft / duration : 1.0f;
    // Rounded up, so 0.2 seconds still reads as one.
    timeLeft = ToTimeString(std::chrono::seconds(CeilToInt(secondsLeft)));
    canSkip = secondsLeft > settings.Remote().GetAdSettings().MinTimeLeftToShowSkipButtons();
}

}
