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
    /// The bonus of a perk that works; one that doesn't is grey, its description too.
    static constexpr Color activeGreen{0.0627f, 0.921f, 0.49f, 1.0f};
    static constexpr Color inactiveGrey{0.6f, 0.63f, 0.61f, 1.0f};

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
    /// A locked perk's icon shows faintly.
    static constexpr Color inactiveIconColor{1.0f, 1.0f, 1.0f, 0.6f};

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
