#pragma once

#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/items/perks/PerksModel.h"

namespace Dustreach::UI {

/// One tier's stretch of a row, as it stands.
struct PerksRowPathViewModel {
    /// Empty where the path only passes through.
    Ref<Perk> perk;
    float progress = 0.0f;
    float progressBackground = 1.0f;
    Asset<Sprite> sprite{};
    bool isUnlocked = false;
    bool showExclamationSign = false;
};

/// One level of the tree. It exists only while its row is in sight.
class PerksRowViewModel final : public ViewModel {
public:
    /// The water stands this high in the row of the last unlocked primary perk.
    static constexpr float MarkLevel = 0.5f;

    PerksRowViewModel(PerksModel& perks, int level);

    Event<> PathsChanged;

    [[nodiscard]] bool IsBottom() const { return _level == 0; }
    [[nodiscard]] bool IsTop() const { return _level == static_cast<int>(_perks.PerksByLevel().size()) - 1; }
    /// Empty for a row that shows no number.
    [[nodiscard]] std::string ProgressValue() const;
    [[nodiscard]] const IReactiveProperty<float>& WaterLevel() const { return _waterLevel; }
    [[nodiscard]] PerksRowPathViewModel Path(PerkTierType tier) const;
    void HandlePerkClick(PerkTierType tier, RectTransform& icon) { _perks.HandlePerkClicked(PerkOf(tier), icon); }

private:
    [[nodiscard]] Ref<Perk> PerkOf(PerkTierType tier) const;
    void Refresh();

    PerksModel& _perks;
    int _level;
    ReactiveProperty<float> _waterLevel;
};

}
