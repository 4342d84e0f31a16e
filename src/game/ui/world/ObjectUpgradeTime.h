/*
 * Declares the view models that show a building's upgrade progress and let the player shorten it.
 * They supply the building's data to shared bases, which do the rest of the work.
 */
#pragma once

#include "game/ui/crafting/parts/ProgressView.h"
#include "game/ui/crafting/skip/SkipTimeViewModel.h"
#include "game/ui/crafting/skip/SkipTimeWindow.h"
#include "game/world/upgradables/UpgradableObjectId.h"

namespace Dustreach {
class IModelsHolder;
}

namespace Dustreach::Gameplay {
class UpgradableObjectData;
class UpgradableObjectsModel;
}

namespace Dustreach::UI {

class ObjectUpgradeProgressViewModel final : public IProgressViewModel {
public:
    ObjectUpgradeProgressViewModel(IModelsHolder& models, const Gameplay::UpgradableObjectData& object);
};

class SkipObjectUpgradeTimeViewModel final : public SkipTimeViewModelBase {
public:
    SkipObjectUpgradeTimeViewModel(IModelsHolder& models, const Gameplay::UpgradableObjectData& object);

private:
    [[nodiscard]] AdPlacement GetAdPlacement() const override { return AdPlacement::rew_SkipObjectUpgradeTime; }
    [[nodiscard]] int TimeToSkipForAd() const override { return _timeToSkipForAd; }
    [[nodiscard]] int TimeToSkipForTickets() const override { return _timeToSkipForTickets; }
    void SkipTime(std::int64_t secondsToSkip) override;

    Handle<Gameplay::UpgradableObjectsModel> _upgradables;
    /* The id is enough to skip time, so the building's data isn't kept here. */
    Gameplay::UpgradableObjectId _id;
    /* Both skip lengths are read from the remote settings at construction; a later change to the
       settings reaches new view models, not this one. */
    int _timeToSkipForAd;
    int _timeToSkipForTickets;
};

class SkipObjectUpgradeTimeWindowViewModel final : public ISkipTimeWindowViewModel {
public:
    /* Takes an id where the others take data, and looks the building up itself. */
    SkipObjectUpgradeTimeWindowViewModel(IModelsHolder& models, Gameplay::UpgradableObjectId id);
};

}
