/*
 * Keeps the widget handles that Describe lists, the perk rows and the view model that drives them
 * all. ShowEquipmentWindow is the way in: it creates the view model and passes it to Init, after
 * which bindings and click handlers work from that one object.
 */
#pragma once

#include "game/ui/common/ViewList.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/equipment/EquipmentWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach::UI {

/// The card of one piece, from which it is worn, upgraded or scrapped.
class EquipmentWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<EquipmentWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void BindLevel();
    void ShowPiece();
    void Pulse(SceneObject& price);

    Handle<UIButton> _backgroundButton;
    Handle<UIButton> _closeButton;
    Handle<UIButton> _equipButton;
    Handle<UIButton> _upgradeButton;
    Handle<UIButton> _maxUpButton;
    Handle<UIButton> _scrapButton;
    Handle<Image> _headerBackground;
    Handle<Image> _statIcon;
    Handle<Image> _draftIcon;
    Handle<Image> _levelProgress;
    Handle<Text> _headerText;
    Handle<Text> _itemName;
    Handle<Text> _equipButtonText;
    Handle<Text> _levelText;
    Handle<Text> _statName;
    Handle<Text> _statValue;
    Handle<Text> _coinCost;
    Handle<Text> _draftCost;
    Handle<SceneObject> _readyToUpgradeBadge;
    Handle<SceneObject> _maxLevelReached;
    Handle<SceneObject> _cost;
    Handle<SceneObject> _coinPrice;
    Handle<SceneObject> _draftPrice;
    Handle<SceneObject> _perksContainer;
    Handle<EquipmentItemView> _itemView;
    // Init hands this to _perkRows, which shows the perk rows from it inside _perksContainer.
    Asset<Template> _perkPrototype;

    ViewList<PerkView> _perkRows;
    // Set by Init. The click handlers use it without a check, so Init must run before the first
    // click.
    Ref<EquipmentWindowViewModel> _viewModel;
};

// Animated keeps the window's usual transition; AtOnce replaces it with UITransitionNone.
enum class CardAppearance { Animated, AtOnce };

void ShowEquipmentWindow(const PieceContext& context, CardAppearance appearance = CardAppearance::Animated);

}
