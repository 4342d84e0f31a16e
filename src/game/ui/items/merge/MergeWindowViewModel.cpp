/*
 * Drives the merge by hand and the auto-merge, and publishes their state for a window to show. A
 * tap on a grid cell goes through HandleItemClick into the shared EquipmentMerger, whose
 * MergeStatusChanged event leads back to RefreshRecipe, which republishes the chosen piece, its
 * result and the grid. The merge button only creates an animation view model, whose callbacks
 * later finalize the merge and clear the animation. A second merger works out the badge, so that
 * this check leaves the player's choice alone.
 */
#include "game/ui/items/merge/MergeWindowViewModel.h"

#include "framework/StringExtensions.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/items/CameraMode.h"
#include "game/ui/items/merge/AutoMerge.h"
#include "game/ui/items/merge/AutoMergeResultWindow.h"
#include "game/ui/items/merge/MergeWindow.h"

namespace Dustreach::UI {

namespace {

/// Sorts materials before every piece.
constexpr int MaterialLevel = 999;
/// What a slot shows while nothing is chosen.
constexpr int PlaceholderSlots = 2;

// Publishes the new list before it disposes the old view models, so that whoever watches the list
// can move to the new ones while the old ones still work.
template <class Model>
void ReplaceAll(ReactiveListProperty<Ref<Model>>& list, std::vector<Ref<Model>> next)
{
    // This has to be a copy, because the update on the next line replaces the list's content.
    const std::vector<Ref<Model>> old = list.Values();
    list.UpdateContent(std::move(next));
    for (const Ref<Model>& viewModel : old) {
        viewModel->Dispose();
    }
}

}

MergeWindowViewModel::MergeWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _ui(models.Get<UIModel>())
    , _inventory(models.Get<InventoryModel>())
    , _settings(models.Get<SettingsModel>())
    , _merger(Make<EquipmentMerger>(_inventory, _settings))
    , _badgeChecker(Make<EquipmentMerger>(_inventory, _settings))
    , _levelIncrease(Make<MergeValueIncreaseModel>(_merger, _settings, true, ValueIncreaseKind::Level))
    , _statIncrease(Make<MergeValueIncreaseModel>(_merger, _settings, true, ValueIncreaseKind::Stat))
    , _resourcesPanel(Make<ResourcesPanelViewModel>(
          models, ResourcesPanelOptions{.categories = {ItemCategory::Currency}, .itemsToExclude = {ItemId::Crystal}}))
{
    // Fills the placeholders, the grid and the badge once by hand, since the events below report
    // only later changes.
    RefreshRecipe();
    RefreshBadge();
    _inventory.GetEquipmentManager().EquipmentListChanged.Subscribe(this, [this] {
        RebuildGrid();
        RefreshBadge();
    });
    _merger->MergeStatusChanged.Subscribe(this, &MergeWindowViewModel::RefreshRecipe);
    // The event reports any window that finishes hiding, so the cast picks out the auto-merge
    // result window.
    _ui.Events().UIEntityHidingCompleted.Subscribe(this, [this](UIEntity& entity) {
        if (dynamic_cast<AutoMergeResultWindow*>(&entity)) {
            Replace(_autoMergeAnimationViewModel, nullptr);
        }
    });
}

void MergeWindowViewModel::Dispose()
{
    // The views may still show them, so the lists stay as they are.
    for (const Ref<MergeGridItemViewModel>& cell : _itemList) {
        cell->Dispose();
    }
    for (const Ref<MergeIngredientSlotViewModel>& slot : _ingredients) {
        slot->Dispose();
    }
    ViewModel::Dispose();
}

void MergeWindowViewModel::HandleAutoMergeButtonClick()
{
    // The merge has already run when the animation is made, so the animation only replays its
    // history. With no results, nothing is shown and the property keeps its value.
    auto [history, results] = AutoMerge(_inventory, _settings);
    if (!results.empty()) {
        Replace(_autoMergeAnimationViewModel,
            Make<AutoMergeAnimationViewModel>(std::move(history), std::move(results), _settings, _inventory, _ui));
    }
}

void MergeWindowViewModel::HandleCloseButtonClick()
{
    // With a piece chosen, the first press only resets the merger and a second one hides the
    // window.
    if (_merger->SelectedItem()) {
        _merger->Reset();
    } else {
        _ui.HideWindow<MergeWindow>(HideInHierarchyStrategy::Default);
    }
}

void MergeWindowViewModel::HandleMergeButtonClick()
{
    if (!_merger->IsReadyForMerge()) {
        return;
    }
    // The animation takes the current item, result and slots as they stand now. Of its two
    // callbacks, the first clears the animation and the second finalizes the merge.
    Replace(_mergeAnimationViewModel,
        Make<MergeAnimationViewModel>(
            _item.Value(), _result.Value(), _ingredients.Values(), _merger->SelectedItem(), _inventory, _settings,
            [this] { HandleClaimCallback(); }, [this] { HandleFinalizeMergeCallback(); }));
}

void MergeWindowViewModel::HandleFinalizeMergeCallback()
{
    _merger->FinalizeMerge(true);
}

void MergeWindowViewModel::HandleClaimCallback()
{
    Replace(_mergeAnimationViewModel, nullptr);
}

void MergeWindowViewModel::HandleShow()
{
    _ui.SwitchToCameraMode();
}

void MergeWindowViewModel::HandleHide()
{
    LeaveCameraMode(_models);
}

void MergeWindowViewModel::HandleItemClick(const Ref<IItem>& item)
{
    const Ref<IEquipmentMaterial> material = item.As<IEquipmentMaterial>();
    if (!material) {
        return;
    }
    // Once a piece is chosen, a tap on it lets it go, and a tap on anything else puts that item in
    // or takes it out.
    if (const Ref<IEquipment>& selected = _merger->SelectedItem()) {
        if (material == selected) {
            _merger->Reset();
        } else {
            AddOrRemoveIngredient(material);
        }
        return;
    }
    // A merge starts from a piece of equipment; a material can only be an ingredient.
    if (material->Category() != ItemCategory::Equipment) {
        return;
    }
    _merger->SetSelectedItem(material.As<IEquipment>());
    // The merger has the last word on the choice, so it is asked again before its piece and recipe
    // are dereferenced.
    if (!_merger->SelectedItem()) {
        OrvoLogger::LogError("Selected item is null!");
        return;
    }
    if (!_merger->Recipe()) {
        // The settings' checks report a rarity-grade without a recipe.
        return;
    }
    _materialRequirement.SetValue(RequirementText(*_merger->SelectedItem(), *_merger->Recipe()));
    // RefreshRecipe sets the slots only when nothing is chosen, so the recipe's own count has to
    // be applied here.
    SetIngredientSlots(_merger->Recipe()->ingredientCount);
}

void MergeWindowViewModel::SelectIngredient(const Ref<IItem>& item)
{
    const auto& ingredients = _merger->Ingredients();
    // Looks the item up by identity; one that is not among the ingredients is ignored.
    const auto found = std::ranges::find_if(ingredients, [&](const auto& ingredient) { return ingredient == item; });
    if (found != ingredients.end()) {
        _merger->RemoveIngredient(*found);
    }
}

void MergeWindowViewModel::AddOrRemoveIngredient(const Ref<IEquipmentMaterial>& item)
{
    if (!_merger->CanUseInMerge(*item)) {
        return;
    }
    if (item->Category() == ItemCategory::Material) {
        // One stack of material can fill several slots, so its amount is compared with the number
        // of ingredients that are not equipment. With 3 held and 2 already in, 3 - 2 = 1 allows
        // another; after that 3 - 3 = 0 refuses the tap. A material is therefore never taken out
        // here, only through its slot.
        const auto added = std::ranges::count_if(
            _merger->Ingredients(), [](const auto& ingredient) { return !ingredient.template As<IEquipment>(); });
        if (item->Amount() - added > 0) {
            _merger->AddIngredient(item);
        }
    } else if (std::ranges::count(_merger->Ingredients(), item) > 0) {
        // A piece of equipment exists once, so a second tap on it takes it out again.
        _merger->RemoveIngredient(item);
    } else {
        _merger->AddIngredient(item);
    }
}

// Brings the published state in line with the merger. It runs at every change of the merge status,
// so adding or removing an ingredient also refreshes the merge button and the grid.
void MergeWindowViewModel::RefreshRecipe()
{
    const Ref<IEquipment>& selected = _merger->SelectedItem();
    _itemName.SetValue(selected ? selected->NameSingular() : "");
    if (selected) {
        const RarityGrade next = _settings.Local().EquipmentBalance().GetNextRarity(selected->GetRarityGrade());
        Replace(_item, CellOf(selected));
        Replace(_result, Make<ItemPreviewViewModel>(selected->Id(), next, _settings, false));
        _canMerge.SetValue(_merger->IsReadyForMerge());
    } else {
        SetIngredientSlots(PlaceholderSlots);
        Replace(_item, nullptr);
        Replace(_result, nullptr);
        _canMerge.SetValue(false);
    }
    RebuildGrid();
}

void MergeWindowViewModel::SetIngredientSlots(int count)
{
    std::vector<Ref<MergeIngredientSlotViewModel>> slots;
    // A count of zero leaves the list empty. Each slot gets its index and the shared merger.
    for (int index = 0; index < count; ++index) {
        slots.push_back(Make<MergeIngredientSlotViewModel>(
            _merger, _inventory, _settings, index, [this](const Ref<IItem>& item) { SelectIngredient(item); }));
    }
    ReplaceAll(_ingredients, std::move(slots));
}

void MergeWindowViewModel::RebuildGrid()
{
    const Ref<IEquipment>& selected = _merger->SelectedItem();
    std::vector<Ref<MergeGridItemViewModel>> cells;
    // With a piece chosen, the grid narrows to what belongs to its slot; otherwise it offers every
    // piece that is not mythical.
    for (const Ref<IEquipmentMaterial>& item : selected ? ItemsToMergeWith(*selected) : ItemsToBrowse()) {
        cells.push_back(Make<MergeGridItemViewModel>(
            item, _merger, _settings, _inventory, [this](const Ref<IItem>& clicked) { HandleItemClick(clicked); }));
    }
    ReplaceAll(_itemList, std::move(cells));
}

void MergeWindowViewModel::RefreshBadge()
{
    _isAutoMergeBadgeVisible.SetValue(_badgeChecker->IsAutoMergeAvailable());
    // The check may leave a choice in this merger, so it is reset before the next one.
    _badgeChecker->Reset();
}

std::string MergeWindowViewModel::RequirementText(const IEquipment& piece, const MergeRecipe& recipe) const
{
    const Rarity rarity = recipe.ingredientRarity.rarity;
    const Color rarityColor = _settings.Local().ItemBackground().RarityInfoDict().at(rarity).color;
    // A recipe that needs the same item names the piece; any other names just its equipment slot.
    // An ingredient count of 2 appears as "x2".
    const std::string wanted = recipe.hasToBeSameItem ? piece.NameSingular() : fmt::format("{}", piece.Slot());
    return fmt::format("{} x{} {} item {}", MaterialsRequiredString, recipe.ingredientCount,
        AddColor(fmt::format("{}", rarity), rarityColor), AddColor(wanted, ItemNameColor));
}

Ref<IInventoryItemViewModel> MergeWindowViewModel::CellOf(const Ref<IEquipment>& piece)
{
    // Shares the grid's click handler, so a tap on the chosen piece finds itself selected and
    // resets the merge.
    return Make<EquipmentItemViewModel>(
        piece, _inventory, _settings, false, [this](const Ref<IItem>& item) { HandleItemClick(item); }, true);
}

MergeWindowViewModel::Items MergeWindowViewModel::ItemsToBrowse() const
{
    EquipmentList pieces = MergeablePieces();
    // Sorts in descending order: equipped pieces first, then higher rarity, then higher level. The
    // slot is negated so that lower slot values come first: slots 1 and 3 give -1 and -3, and -1
    // is the greater. Equal pieces keep the inventory's order.
    std::ranges::stable_sort(pieces, std::greater(), [this](const Ref<IEquipment>& piece) {
        return std::tuple(_inventory.GetEquipmentManager().IsEquipped(*piece), piece->GetRarityGrade().rarity,
            piece->Level(), -static_cast<int>(piece->Slot()));
    });
    return Items(pieces.begin(), pieces.end());
}

MergeWindowViewModel::Items MergeWindowViewModel::ItemsToMergeWith(const IEquipment& selected) const
{
    Items items;
    const auto addHeld = [&](Rarity rarity) {
        if (const Ref<IEquipmentMaterial> material = MaterialFor(selected.Slot(), rarity)) {
            items.push_back(material);
        }
    };
    // Relies on the order of the Rarity values: up to Epic both materials are offered, above it
    // only the legendary one.
    if (selected.GetRarityGrade().rarity <= Rarity::Epic) {
        addHeld(Rarity::Epic);
    }
    addHeld(Rarity::Legendary);
    for (const Ref<IEquipment>& piece : MergeablePieces()) {
        if (piece->Slot() == selected.Slot()) {
            items.push_back(piece);
        }
    }
    // The chosen piece leads with 2, usable items follow with 1 and the rest have 0; level and
    // rarity decide only within such a group. A usable material (1, 999) comes before a usable
    // piece of level 40 (1, 40), but an unusable material (0, 999) comes after both.
    std::ranges::stable_sort(items, std::greater(), [&](const Ref<IEquipmentMaterial>& item) {
        const Ref<IEquipment> piece = item.As<IEquipment>();
        const int usefulness = piece.Get() == &selected ? 2 : (_merger->CanUseInMerge(*item) ? 1 : 0);
        return std::tuple(usefulness, piece ? piece->Level() : MaterialLevel, item->GetRarityGrade().rarity);
    });
    return items;
}

Ref<IEquipmentMaterial> MergeWindowViewModel::MaterialFor(EquipmentSlot slot, Rarity rarity) const
{
    const auto& materials = _settings.Local().Items().Materials();
    const auto found = std::ranges::find_if(
        materials, [&](const auto& material) { return material.slot == slot && material.rarity == rarity; });
    ItemId id = ItemId::MaterialEpicTop;
    if (found != materials.end()) {
        id = found->id;
    } else {
        OrvoLogger::LogError("Material id for slot could not be found");
    }
    // Null when the player holds none of the material; ItemsToMergeWith then leaves it out.
    return _inventory.Has(id) ? _inventory.Get<IEquipmentMaterial>(id) : nullptr;
}

EquipmentList MergeWindowViewModel::MergeablePieces() const
{
    EquipmentList pieces = _inventory.GetEquipmentManager().GetAllEquipment();
    // Mythical pieces are left out, both as the piece to raise and as ingredients. The list is a
    // local copy, so the manager's own stays whole.
    std::erase_if(pieces, [](const auto& piece) { return piece->GetRarityGrade().rarity == Rarity::Mythical; });
    return pieces;
}

}
