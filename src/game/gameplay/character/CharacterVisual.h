#pragma once

#include "game/gameplay/character/CharacterAnimation.h"

namespace Engine {
class ModelPiece;
}

namespace Dustreach {
class InventoryModel;
struct CharacterSettings;
}

namespace Dustreach::Gameplay {

class CharacterBoostVisual;
class GatheringToolView;
class GunView;

ENGINE_ENUM(CharacterGunHolder, OneHand, TwoHandsHip, TwoHandsShoulder);
ENGINE_ENUM(CharacterGatheringToolHolder, RightHand, RightShoulder);

/// What the character wears and carries. Every call also works before it has ever been active.
class CharacterVisual final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes one copy for the hand and one for the back. The level picks the trim.
    void UpdateToolTemplate(const Asset<Template>& toolTemplate, int level = 0);
    /// In the hand, or else on the back.
    void ShowTool(bool show, bool immediately);

    /// An empty template leaves it unarmed. The new gun starts hidden.
    void UpdateGun(const Asset<Template>& gunTemplate, bool isGameplay);
    void ShowGun(bool show, bool immediately, bool force, bool withSound);

    /// With no assets the slot shows nothing.
    void UpdateOutfit(EquipmentSlot slot, const CharacterOutfitAssets* assets);
    /// Puts on what is equipped in a slot, be that the gun's; an empty slot gets the default outfit.
    void WearEquipped(
        EquipmentSlot slot, const InventoryModel& inventory, const CharacterSettings& settings, bool isGameplay);
    /// The satchel, the gun and the whole outfit.
    void WearEverything(const InventoryModel& inventory, const CharacterSettings& settings, bool isGameplay);

    void ShowSatchel(bool show);
    /// Unless applied instantly, the item shows when the hat has been picked up.
    void SetCollectableItem(ItemId item, bool applyInstantly);

    /// The copy in the hand. Each of the three may be null.
    [[nodiscard]] GatheringToolView* GetGatheringToolView() const;
    [[nodiscard]] GunView* GetGunView() const;
    [[nodiscard]] CharacterBoostVisual* BoostVisual() const;

private:
    void OnCreate() override;
    void HandleAnimationEvent(CharacterAnimationEventType type);
    void ApplyCollectableItem();
    void PlaceTool(bool isInHand, bool immediately);

    Handle<CharacterAnimation> _animation;
    Handle<SceneObject> _satchel;
    Handle<SceneObject> _hatInHand;
    Handle<SceneObject> _backHolder;
    Handle<SceneObject> _toolTrail;
    Handle<CharacterBoostVisual> _boostVisual;
    std::map<CharacterGunHolder, Handle<SceneObject>> _gunHolders;
    std::map<CharacterGatheringToolHolder, Handle<SceneObject>> _toolHolders;
    std::map<EquipmentSlot, Handle<ModelPiece>> _outfitSlots;

    ItemId _waitingCollectable = ItemId::Undefined;
    Handle<GatheringToolView> _handTool;
    Handle<GatheringToolView> _backTool;
    Handle<GunView> _gun;
};

}
