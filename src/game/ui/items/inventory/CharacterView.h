#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/items/equipment/EquipmentSlot.h"

namespace Dustreach {
class InventoryModel;
class SettingsModel;
struct CharacterOutfitAssets;
}

namespace Dustreach::Gameplay {
class CharacterAnimation;
class CharacterVisual;
}

namespace Dustreach::UI {

/// What the figure wears: the gun, and a look for each outfit slot.
class CharacterViewModel final : public ViewModel {
public:
    CharacterViewModel(const SettingsModel& settings, InventoryModel& inventory);

    [[nodiscard]] const IReactiveProperty<bool>& IsGunVisible() const { return _isGunVisible; }
    /// The equipped gun's look; empty while none is equipped.
    [[nodiscard]] const IReactiveProperty<Asset<Template>>& EquippedGun() const { return _equippedGun; }
    /// The slot whose look has just changed: it goes back to `Unset` at once, so that the same slot twice is news.
    [[nodiscard]] const IReactiveProperty<EquipmentSlot>& OutfitSlotToRedraw() const { return _outfitSlotToRedraw; }
    /// The equipped piece's look, or else the default; null where there is neither, and that slot keeps its look.
    [[nodiscard]] const std::map<EquipmentSlot, const CharacterOutfitAssets*>& EquippedOutfit() const
    {
        return _equippedOutfit;
    }

private:
    void UpdateGun();
    void UpdateOutfit(EquipmentSlot slot);

    const SettingsModel& _settings;
    const InventoryModel& _inventory;
    ReactiveProperty<bool> _isGunVisible;
    ReactiveProperty<Asset<Template>> _equippedGun;
    ReactiveProperty<EquipmentSlot> _outfitSlotToRedraw{EquipmentSlot::Unset};
    std::map<EquipmentSlot, const CharacterOutfitAssets*> _equippedOutfit;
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
    void ShowGun(const Asset<Template>& gun);
    void Redraw(EquipmentSlot slot);
    void Pose() const;
    static Routine RefreshAnimations(Handle<CharacterView> view);

    Handle<Gameplay::CharacterVisual> _visual;
    Handle<Gameplay::CharacterAnimation> _animation;
    Ref<CharacterViewModel> _viewModel;
    RoutineHandle _refresh;
};

}
