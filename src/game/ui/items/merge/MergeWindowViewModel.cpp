#include "game/ui/items/merge/MergeWindowViewModel.h"

#include "framework/ListExtensions.h"
#include "framework/StringExtensions.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemBackgroundSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/equipment/EquipmentBalanceSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/common/cells/InventoryItemViewModel.h"
#include "game/ui/common/cells/ItemPreviewViewModel.h"
#include "game/ui/items/CameraMode.h"
#include "game/ui/items/merge/AutoMerge.h"
#include "game/ui/items/merge/AutoMergeResultWindow.h"
#include "game/ui/items/merge/MergeWindow.h"

namespace Dustreach::UI {

namespace {

constexpr std::string_view MaterialsRequiredString = "<color=#FF4C2C>Materials Required</color>:";
constexpr Color ItemNameColor{1.0f, 0.75f, 0.09f, 1.0f};
constexpr std::size_t MaxAnimationItems = 5;
/// Sorts materials before every piece.
constexpr int MaterialLevel = 999;
constexpr int NoAmount = -1;

}

MergeWindowViewModel::MergeWindowViewModel(IModelsHolder& models)
    : _models(models)
    , _ui(models.Get<UIModel>())
    , _inventory(models.Get<InventoryModel>())
    , _settings(models.Get<SettingsModel>())
    , _merger(Make<EquipmentMerger>(_inventory, _settings))
    , _tester(Make<EquipmentMerger>(_inventory, _settings))
{
    Refresh();
    RefreshBadge();
    _merger->MergeStatusChanged.Subscribe(this, &MergeWindowViewModel::Refresh);
    _inventory.GetEquipmentManager().EquipmentListChanged.Subscribe(this, [this] {
        Refresh();
        RefreshBadge();
    });
    _ui.Events().UIEntityHidingCompleted.Subscribe(this, [this](UIEntity& entity) {
        if (dynamic_cast<AutoMergeResultWindow*>(&entity)) {
            _phase.SetValue(MergePhase::Choosing);
        }
    });
}

Ref<ResourcesPanelViewModel> MergeWindowViewModel::CreateResourcesPanel() const
{
    return Make<ResourcesPanelViewModel>(
        _models, ResourcesPanelOptions{.categories = {ItemCategory::Currency}, .itemsToExclude = {ItemId::Crystal}});
}

void MergeWindowViewModel::HandleCloseButtonClick()
{
    if (_merger->SelectedItem()) {
        _merger->Reset();
    } else {
        _ui.HideWindow<MergeWindow>(HideInHierarchyStrategy::Default);
    }
}

void MergeWindowViewModel::HandleMergeButtonClick()
{
    if (_merger->IsReadyForMerge()) {
        _phase.SetValue(MergePhase::Merging);
    }
}

Ref<IInventoryItemViewModel> MergeWindowViewModel::HandleFinalizeMerge()
{
    const Ref<IEquipment> piece = _merger->SelectedItem();
    _merger->FinalizeMerge(true);
    return CellOf(piece);
}

void MergeWindowViewModel::HandleAutoMergeButtonClick()
{
    auto [history, results] = AutoMerge(_inventory, _settings);
    if (results.empty()) {
        return;
    }
    _autoMergeResults = std::move(results);
    _itemsUsedInMerge.clear();
    Shuffle(history);
    for (const auto& [id, rarityGrade] : std::span(history).first(std::min(history.size(), MaxAnimationItems))) {
        _itemsUsedInMerge.push_back(Make<ItemPreviewViewModel>(id, rarityGrade, _settings, false));
    }
    _phase.SetValue(MergePhase::AutoMerging);
}

void MergeWindowViewModel::HandleShowResults()
{
    _ui.ShowWindow<AutoMergeResultWindow>(this, ShowInHierarchyStrategy::OnTop, [this](AutoMergeResultWindow& window) {
        window.Init(Make<AutoMergeResultWindowViewModel>(_autoMergeResults, _inventory, _settings, _ui));
    });
}

void MergeWindowViewModel::HandleShow()
{
    _ui.SwitchToCameraMode();
}

void MergeWindowViewModel::HandleHide()
{
    LeaveCameraMode(_models);
}

void MergeWindowViewModel::HandleItemClick(const Ref<IEquipmentMaterial>& item)
{
    const Ref<IEquipment> piece = item.As<IEquipment>();
    if (!_merger->SelectedItem()) {
        _merger->SetSelectedItem(piece);
    } else if (piece == _merger->SelectedItem()) {
        _merger->Reset();
    } else if (piece && TimesAdded(item) > 0) {
        _merger->RemoveIngredient(item);
    } else if (_merger->CanUseInMerge(*item) && (piece || TimesAdded(item) < item->Amount())) {
        _merger->AddIngredient(item);
    }
}

void MergeWindowViewModel::Refresh()
{
    const Ref<IEquipment> selected = _merger->SelectedItem();
    _recipe = _merger->Recipe() ? DescribeRecipe(selected, *_merger->Recipe()) : MergeRecipeViewModel{};
    _canMerge.SetValue(_merger->IsReadyForMerge());

    std::vector<MergeGridItemViewModel> cells;
    for (const Ref<IEquipmentMaterial>& item : selected ? ItemsToMergeWith(*selected) : ItemsToBrowse()) {
        cells.push_back(DescribeGridCell(item));
    }
    _itemList.UpdateContent(std::move(cells));
}

void MergeWindowViewModel::RefreshBadge()
{
    _isAutoMergeBadgeVisible.SetValue(_tester->IsAutoMergeAvailable());
}

MergeRecipeViewModel MergeWindowViewModel::DescribeRecipe(const Ref<IEquipment>& piece, const MergeRecipe& recipe)
{
    const RarityGrade next = _settings.Local().EquipmentBalance().GetNextRarity(piece->GetRarityGrade());
    std::vector<MergeGridItemViewModel> slots;
    for (int index = 0; index < recipe.ingredientCount; ++index) {
        slots.push_back(DescribeSlot(index, *piece, recipe));
    }
    return {
        .item = {.item = CellOf(piece), .onClick = [this] { _merger->Reset(); }},
        .result = {.item = Make<ItemPreviewViewModel>(piece->Id(), next, _settings, false)},
        .ingredients = std::move(slots),
        .itemName = piece->NameSingular(),
        .materialRequirement = RequirementText(*piece, recipe),
        .levelIncrease = ValueIncreaseViewModel::OfMaxLevel(*piece, _settings),
        .statIncrease = ValueIncreaseViewModel::OfStat(*piece, _settings),
    };
}

MergeGridItemViewModel MergeWindowViewModel::DescribeSlot(int index, const IEquipment& piece, const MergeRecipe& recipe)
{
    if (index >= std::ssize(_merger->Ingredients())) {
        const auto wanted = recipe.hasToBeSameItem
            ? Make<ItemPreviewViewModel>(piece.Id(), recipe.ingredientRarity, _settings, false)
            : Make<ItemPreviewViewModel>(piece.Slot(), recipe.ingredientRarity, _settings);
        return {.item = wanted, .isWanted = true};
    }
    const Ref<IEquipmentMaterial> ingredient = _merger->Ingredients()[index];
    MergeGridItemViewModel slot{.item = {}, .onClick = [this, ingredient] { _merger->RemoveIngredient(ingredient); }};
    if (const Ref<IEquipment> other = ingredient.As<IEquipment>()) {
        slot.item = CellOf(other);
    } else {
        slot.item = Make<ItemPreviewViewModel>(ingredient->Id(), NoAmount, _settings);
    }
    return slot;
}

std::string MergeWindowViewModel::RequirementText(const IEquipment& piece, const MergeRecipe& recipe) const
{
    const Rarity rarity = recipe.ingredientRarity.rarity;
    const Color rarityColor = _settings.Local().ItemBackground().RarityInfoDict().at(rarity).color;
    const std::string wanted = recipe.hasToBeSameItem ? piece.NameSingular() : fmt::format("{}", piece.Slot());
    return fmt::format("{} x{} {} item {}", MaterialsRequiredString, recipe.ingredientCount,
        AddColor(fmt::format("{}", rarity), rarityColor), AddColor(wanted, ItemNameColor));
}

MergeGridItemViewModel MergeWindowViewModel::DescribeGridCell(const Ref<IEquipmentMaterial>& item)
{
    const Ref<IEquipment>& selected = _merger->SelectedItem();
    MergeGridItemViewModel cell{.item = {}, .onClick = [this, item] { HandleItemClick(item); }};
    if (const Ref<IEquipment> piece = item.As<IEquipment>()) {
        cell.item = CellOf(piece);
        cell.isSelected = piece == selected || TimesAdded(item) > 0;
        cell.isEquipped = _inventory.GetEquipmentManager().IsEquipped(*piece);
        cell.isMergeable = !selected && CanBeMergedNow(piece);
    } else {
        cell.item = Make<ItemPreviewViewModel>(item->Id(), item->Amount() - TimesAdded(item), _settings);
    }
    cell.isLocked = selected && !cell.isSelected && !_merger->CanUseInMerge(*item);
    return cell;
}

Ref<IInventoryItemViewModel> MergeWindowViewModel::CellOf(const Ref<IEquipment>& piece) const
{
    return Make<EquipmentItemViewModel>(piece, _inventory, _settings, false, nullptr, true);
}

MergeWindowViewModel::Items MergeWindowViewModel::ItemsToBrowse() const
{
    EquipmentList pieces = MergeablePieces();
    std::ranges::stable_sort(pieces, std::greater(), [this](const Ref<IEquipment>& piece) {
        return std::tuple(_inventory.GetEquipmentManager().IsEquipped(*piece), piece->GetRarityGrade().rarity,
            piece->Level(), -static_cast<int>(piece->Slot()));
    });
    return Items(pieces.begin(), pieces.end());
}

MergeWindowViewModel::Items MergeWindowViewModel::ItemsToMergeWith(const IEquipment& selected) const
{
    Items items;
    for (const EquipmentMaterialSettings& material : _settings.Local().Items().Materials()) {
        if (material.rarity >= selected.GetRarityGrade().rarity && _inventory.Has(material.id)) {
            items.push_back(_inventory.Get<IEquipmentMaterial>(material.id));
        }
    }
    std::ranges::copy(MergeablePieces(), std::back_inserter(items));
    std::erase_if(items, [&](const auto& item) { return item->Slot() != selected.Slot(); });
    std::ranges::stable_sort(items, std::greater(), [&](const Ref<IEquipmentMaterial>& item) {
        const Ref<IEquipment> piece = item.As<IEquipment>();
        return std::tuple(piece.Get() == &selected, _merger->CanUseInMerge(*item),
            piece ? piece->Level() : MaterialLevel, item->GetRarityGrade().rarity);
    });
    return items;
}

EquipmentList MergeWindowViewModel::MergeablePieces() const
{
    EquipmentList pieces = _inventory.GetEquipmentManager().GetAllEquipment();
    std::erase_if(pieces, [](const auto& piece) { return piece->GetRarityGrade().rarity == Rarity::Mythical; });
    return pieces;
}

bool MergeWindowViewModel::CanBeMergedNow(const Ref<IEquipment>& piece)
{
    _tester->Reset();
    _tester->SetSelectedItem(piece);
    return _tester->IsMergePossible(_inventory.GetEquipmentManager().GetAllEquipment());
}

int MergeWindowViewModel::TimesAdded(const Ref<IEquipmentMaterial>& item) const
{
    return static_cast<int>(std::ranges::count(_merger->Ingredients(), item));
}

}
