#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ViewModel.h"
#include "game/ui/items/equipment/PieceContext.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// A perk of a piece, which works once the piece has the perk's rarity.
class PerkViewModel final : public ViewModel {
public:
    PerkViewModel(EquipmentPerk perk, Rarity rarity, PieceContext context);

    [[nodiscard]] Asset<Sprite> Background() const;
    [[nodiscard]] Asset<Sprite> Icon() const;
    [[nodiscard]] const IReactiveProperty<bool>& Active() const { return _active; }
    [[nodiscard]] const IReactiveProperty<std::string>& PerkValueText() const { return _perkValueText; }
    [[nodiscard]] const IReactiveProperty<std::string>& DescriptionText() const { return _descriptionText; }

private:
    void Refresh();

    EquipmentPerk _perk;
    Rarity _rarity;
    PieceContext _context;
    ReactiveProperty<bool> _active;
    ReactiveProperty<std::string> _perkValueText;
    ReactiveProperty<std::string> _descriptionText;
};

class PerkView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PerkViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void ShowActivity(bool isActive);

    Handle<Image> _background;
    Handle<Image> _icon;
    Handle<Text> _valueText;
    Handle<Text> _descriptionText;
    Color _lockedColor;
    Asset<Sprite> _lockedSprite;
    Ref<PerkViewModel> _viewModel;
};

}
