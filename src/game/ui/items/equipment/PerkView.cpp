/*
 * Decides whether a perk of a piece is unlocked and draws its row to match. The view model
 * compares the piece's rarity with the perk's own at construction and whenever that piece is
 * modified, and publishes the state with texts already coloured. The view keeps no state of its
 * own beyond the view model: Init stores it and binds to it through the observer it is given, and
 * ShowActivity swaps sprite and tints.
 */
#include "game/ui/items/equipment/PerkView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/StringExtensions.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/CombatStatsSettings.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/models/SettingsModel.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

namespace {

constexpr Color Untinted{1.0f, 1.0f, 1.0f, 1.0f};

}

PerkViewModel::PerkViewModel(EquipmentPerk perk, Rarity rarity, PieceContext context)
    : _perk(perk)
    , _rarity(rarity)
    , _context(std::move(context))
{
    Refresh();
    // A merge raises the piece's rarity, which may unlock the perk.
    _context.inventory.GetEquipmentManager().EquipmentModified.Subscribe(
        this, [this](const Ref<IEquipment>& piece, ResourceMovementType, const std::string&) {
            if (piece == _context.piece) {
                Refresh();
            }
        });
}

Asset<Sprite> PerkViewModel::Background() const
{
    return _context.settings.Local().ItemBackground().GetRarityBackground(_rarity);
}

Asset<Sprite> PerkViewModel::Icon() const
{
    return _context.settings.Local().ItemBackground().GetSlotSprite(_context.piece->Slot());
}

void PerkViewModel::Refresh()
{
    const auto& settings = _context.settings.Local();
    // The bonus is read at the perk's own rarity and first grade, not at the piece's, so it stays
    // the same as the piece improves. Without a balance entry the text is +0%.
    const RarityBalance* balance = settings.EquipmentBalance().GetBalance({_rarity, Grade::GradeI});
    const std::string bonus = fmt::format("+{}%", balance ? balance->GetPerkBonus(_perk) : 0);
    const std::string description = settings.CombatStats().GetPerkDescription(_perk);
    // Reaching the perk's rarity is enough, and a higher one keeps it unlocked. The grade plays no
    // part.
    const bool isActive = _context.piece->GetRarityGrade().rarity >= _rarity;
    _active.SetValue(isActive);
    _perkValueText.SetValue(AddColor(bonus, isActive ? activeGreen : inactiveGrey));
    // An unlocked description gets no colour tag and so keeps the colour of its text widget.
    _descriptionText.SetValue(isActive ? description : AddColor(description, inactiveGrey));
}

void PerkView::Describe(Fields& fields)
{
    fields.Add("background", _background);
    fields.Add("icon", _icon);
    fields.Add("valueText", _valueText);
    fields.Add("descriptionText", _descriptionText);
    fields.Add("lockedColor", _lockedColor);
    fields.Add("lockedSprite", _lockedSprite);
}

// The observer holds the registration and the bindings for this row. Registering comes first
// because it fills _viewModel, which the other lines and ShowActivity read.
void PerkView::Init(Ref<PerkViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->Active(), this, &PerkView::ShowActivity);
    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->PerkValueText(), *_valueText);
    bind.Label(_viewModel->DescriptionText(), *_descriptionText);
    _background->SetSprite(_viewModel->Background());
}

// Both states set every sprite and colour that they share, so a row that changes state, or is used
// again for another perk, keeps nothing of its earlier look.
void PerkView::ShowActivity(bool isActive)
{
    _icon->SetSprite(isActive ? _viewModel->Icon() : _lockedSprite);
    _icon->SetColor(isActive ? Untinted : inactiveIconColor);
    _background->SetColor(isActive ? Untinted : _lockedColor);
}

}
