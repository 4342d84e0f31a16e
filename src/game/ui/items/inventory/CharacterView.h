#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/items/equipment/EquipmentSlot.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
}

namespace Dustreach::Gameplay {
class CharacterAnimation;
class CharacterVisual;
}

namespace Dustreach::UI {

class CharacterViewModel final : public ViewModel {
public:
    CharacterViewModel(const SettingsModel& settings, InventoryModel& inventory);

    /// Something was put on or taken off.
    Event<EquipmentSlot> SlotChanged;

    [[nodiscard]] bool IsGunVisible() const;
    void Dress(Gameplay::CharacterVisual& figure) const;
    void Dress(Gameplay::CharacterVisual& figure, EquipmentSlot slot) const;

private:
    const SettingsModel& _settings;
    const InventoryModel& _inventory;
};

/// A figure of the hero in what is equipped, which takes the combat pose while it has a gun.
class CharacterView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<CharacterViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    /// How long a gun change has to settle before the figure is brought back to a clean idle.
    static constexpr int RefreshAnimationsDelayFrames = 10;

    void OnEnable() override;
    void OnDisable() override;
    void Redress(EquipmentSlot slot);
    void Pose(bool skipTransition);
    static Routine RefreshAnimations(Handle<CharacterView> view);

    Handle<Gameplay::CharacterVisual> _visual;
    Handle<Gameplay::CharacterAnimation> _animation;
    Ref<CharacterViewModel> _viewModel;
    RoutineHandle _refresh;
};

}
