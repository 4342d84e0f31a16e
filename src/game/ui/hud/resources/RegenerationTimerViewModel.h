/*
 * Holds what a regeneration timer shows, refreshed by a private tick and read through const
 * properties.
 */
#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/items/catalogue/ItemSettings.h"

namespace Dustreach {
class IModelsHolder;
class RenewableItemsModel;
}

namespace Dustreach::UI {

/// The time until a renewable currency gains its next unit.
class RegenerationTimerViewModel final : public ViewModel {
public:
    static constexpr std::string_view ToAddText = "+1";

    RegenerationTimerViewModel(const ItemSettings& item, IModelsHolder& models);

    [[nodiscard]] const IReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }
    [[nodiscard]] const IReactiveProperty<bool>& IsTimerActive() const { return _isTimerActive; }
    [[nodiscard]] Asset<Sprite> Icon() const { return _item.icon.Get(); }

private:
    void Tick();

    // Held by reference, so the settings must outlive this object.
    const ItemSettings& _item;
    const RenewableItemsModel& _renewables;
    ReactiveProperty<std::string> _timeLeft;
    // Must stay declared after _renewables: the constructor computes its first value from that
    // member, and members are initialised in order of declaration.
    ReactiveProperty<bool> _isTimerActive;
};

}
