/*
 * Asks RenewableItemsModel on every second tick how long the item's next unit will take, and
 * publishes the answer as a flag and a text.
 */
#include "game/ui/hud/resources/RegenerationTimerViewModel.h"

#include "framework/TimeSpanExtensions.h"
#include "game/items/RenewableItemsModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/TimeModel.h"

namespace Dustreach::UI {

RegenerationTimerViewModel::RegenerationTimerViewModel(const ItemSettings& item, IModelsHolder& models)
    : _item(item)
    , _renewables(models.Get<RenewableItemsModel>())
    , _isTimerActive(_renewables.GetTimeToNextIncrease(item.id) > 0)
{
    models.Get<TimeModel>().SecondsTick.Subscribe(this, &RegenerationTimerViewModel::Tick);
}

void RegenerationTimerViewModel::Tick()
{
    const std::chrono::seconds left(_renewables.GetTimeToNextIncrease(_item.id));
    _isTimerActive.SetValue(left.count() > 0);
    // At zero only the flag drops and the text keeps its last value, so a view has to go by the
    // flag.
    if (_isTimerActive.Value()) {
        _timeLeft.SetValue(ToTimeString(left));
    }
}

}
