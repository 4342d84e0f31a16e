/*
 * Adapts a building's upgrade timer to the shared progress and time-skipping view models. A small
 * provider reads the finish time from the building's data, and each view model here is given its
 * own provider. Skipped seconds go back to the upgrades model under the building's id, and the
 * provider reads the finish time afresh on each request.
 */
#include "game/ui/world/ObjectUpgradeTime.h"

#include "game/bridges/AdPlacement.h"
#include "game/bridges/AdSettings.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/TimeModel.h"
#include "game/world/upgradables/UpgradableObjectData.h"
#include "game/world/upgradables/UpgradableObjectsModel.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

class ObjectUpgradeCompletionTimeProvider final : public ICompletionTimeProvider {
public:
    explicit ObjectUpgradeCompletionTimeProvider(const UpgradableObjectData& object)
        : _object(&object)
    {
    }

    [[nodiscard]] std::int64_t GetCompletionTimeStamp() const override
    {
        // Zero is the answer once the handle is empty, so a caller that outlasts the data still
        // gets a number.
        return _object ? _object->UpgradeDoneTime() : 0;
    }

private:
    Handle<const UpgradableObjectData> _object;
};

}

ObjectUpgradeProgressViewModel::ObjectUpgradeProgressViewModel(
    IModelsHolder& models, const UpgradableObjectData& object)
    : IProgressViewModel(models.Get<TimeModel>(), Make<ObjectUpgradeCompletionTimeProvider>(object),
        object.UpgradingDuration(), {.objectIcon = object.Icon()})
{
}

SkipObjectUpgradeTimeViewModel::SkipObjectUpgradeTimeViewModel(
    IModelsHolder& models, const UpgradableObjectData& object)
    : SkipTimeViewModelBase(models, Make<ObjectUpgradeCompletionTimeProvider>(object))
    , _upgradables(models.Get<UpgradableObjectsModel>())
    , _id(object.Id())
    , _timeToSkipForAd(
          static_cast<int>(models.Get<SettingsModel>().Remote().GetAdSettings().ObjectUpgradingSkipTimeForAd()))
    , _timeToSkipForTickets(
          static_cast<int>(models.Get<SettingsModel>().Remote().GetAdSettings().ObjectUpgradingSkipTimeForTicket()))
{
    // These calls belong in this body: during the base constructor a virtual call would not reach
    // this class's overrides, and the two skip lengths would not be set yet.
    UpdateDescriptionText();
    SetupLoadingVisibility();
}

void SkipObjectUpgradeTimeViewModel::SkipTime(std::int64_t secondsToSkip)
{
    // The model is held through a handle, so a skip that arrives after it has gone is dropped.
    if (_upgradables) {
        _upgradables->SkipTime(_id, secondsToSkip);
    }
}

SkipObjectUpgradeTimeWindowViewModel::SkipObjectUpgradeTimeWindowViewModel(IModelsHolder& models, UpgradableObjectId id)
    : ISkipTimeWindowViewModel(models)
{
    // An id without data leaves the window with nothing to follow, and no skip view model is made.
    if (const auto* object = models.Get<UpgradableObjectsModel>().GetUpgradableObject(id)) {
        Follow(Make<ObjectUpgradeCompletionTimeProvider>(*object), object->UpgradingDuration(),
            Make<SkipObjectUpgradeTimeViewModel>(models, *object));
    }
}

}
