#pragma once

#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class EquipmentMerger;
class IEquipment;
class SettingsModel;
}

namespace Dustreach::UI {

/// Which number of a piece a row compares.
enum class ValueIncreaseKind { Level, Stat };

/// One number of a piece at two rarity-grades: its own and the next one, or the previous one and its own.
class ValueIncreaseViewModel : public ViewModel {
public:
    static constexpr std::string_view MaxLevel = "Max level";

    /// A row of no piece shows nothing.
    ValueIncreaseViewModel(
        const SettingsModel& settings, const IEquipment* piece, bool showNext, ValueIncreaseKind kind);

    /// Empty while there is no piece to compare; the row is then invisible.
    [[nodiscard]] const IReactiveProperty<std::string>& ValueName() const { return _valueName; }
    [[nodiscard]] const IReactiveProperty<std::string>& BeforeStr() const { return _beforeStr; }
    [[nodiscard]] const IReactiveProperty<std::string>& AfterStr() const { return _afterStr; }

protected:
    /// Without a piece only the name goes, so a fading row keeps its numbers.
    void Refresh(const IEquipment* piece);

private:
    const SettingsModel& _settings;
    bool _showNext;
    ValueIncreaseKind _kind;
    ReactiveProperty<std::string> _valueName;
    ReactiveProperty<std::string> _beforeStr;
    ReactiveProperty<std::string> _afterStr;
};

/// The row of the merge window: it follows the piece that the merger has selected.
class MergeValueIncreaseModel final : public ValueIncreaseViewModel {
public:
    MergeValueIncreaseModel(
        Ref<EquipmentMerger> merger, const SettingsModel& settings, bool showNext, ValueIncreaseKind kind);

private:
    Ref<EquipmentMerger> _merger;
};

}
