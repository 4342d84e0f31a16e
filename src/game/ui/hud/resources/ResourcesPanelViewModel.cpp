/*
 * Builds one counter for each inventory item whose category the options list and whose id they
 * don't exclude, and splits the counters into currencies and the rest. Inventory changes and
 * changes in the count of flying resources both end in HandleItemChanged, which recounts the rows
 * and maintains `_recentIds`, the ids behind the short list. RefreshRecent turns those ids into
 * fresh counters, so it has to run after they change. The constructor fills the lists before it
 * subscribes, because the handlers read them.
 */
#include "game/ui/hud/resources/ResourcesPanelViewModel.h"

#include "game/gameplay/GameplaySessionModel.h"
#include "game/items/InventoryModel.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/settings/GeneralRemoteSettings.h"
#include "game/shop/ShopRemoteSettings.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"

namespace Dustreach::UI {

namespace {

// Energy has place 0 and Crystal place 4; CreateCounters sorts by these places.
constexpr std::array StaticOrder{ItemId::Energy, ItemId::Coins, ItemId::Gems, ItemId::SkipTimeTicket, ItemId::Crystal};

bool Lists(const auto& list, auto value)
{
    return std::ranges::find(list, value) != list.end();
}

/// -1 for a currency that has none.
int PlaceInStaticRow(const Ref<ResourcesPanelItemViewModel>& counter)
{
    const auto found = std::ranges::find(StaticOrder, counter->Id());
    return found != StaticOrder.end() ? static_cast<int>(found - StaticOrder.begin()) : -1;
}

void DisposeAll(const ResourcesPanelViewModel::Counters& counters)
{
    for (const auto& counter : counters) {
        counter->Dispose();
    }
}

}

ResourcesPanelViewModel::ResourcesPanelViewModel(IModelsHolder& models, ResourcesPanelOptions options)
    : _models(models)
    , _inventory(models.Get<InventoryModel>())
    , _options(std::move(options))
{
    CreateCounters();
    RefillRecent();
    UpdateStaticRow();

    models.Get<Gameplay::GameplaySessionModel>().CurrentTaskChanged.Subscribe(
        this, &ResourcesPanelViewModel::UpdateStaticRow);
    models.Get<FlyingResourcesModel>().PendingResourceCountChanged.Subscribe(
        this, [this](ItemId id, int) { HandleItemChanged(id); });
    _inventory.ItemChanged.Subscribe(this, [this](ItemId id, int, const std::string&) { HandleItemChanged(id); });
}

void ResourcesPanelViewModel::HandleArrowButtonClick()
{
    // Only on closing, and before the flag flips: free places in the short list are filled before
    // it shows again.
    if (_isExtended.Value()) {
        RefillRecent();
    }
    _isExtended.SetValue(!_isExtended.Value());
}

void ResourcesPanelViewModel::HandleJoystickInput()
{
    if (_models.Get<SettingsModel>().Remote().General().HideResourcesPanelOnMove()) {
        _isExtended.SetValue(false);
    }
}

// The three lists hold separate counters, so each list is disposed on its own.
void ResourcesPanelViewModel::Dispose()
{
    ViewModel::Dispose();
    DisposeAll(_items);
    DisposeAll(_staticItems);
    DisposeAll(_recentItems.Values());
}

void ResourcesPanelViewModel::CreateCounters()
{
    for (const auto& item : _inventory.AllItems()) {
        if (!Lists(_options.categories, item->Category()) || Lists(_options.itemsToExclude, item->Id())) {
            continue;
        }
        const bool isStatic = item->Category() == ItemCategory::Currency;
        // With hideIfZeroAmountItems set, tickets and crystals may hide at zero, but the other
        // currencies stay.
        const bool mayHide = !isStatic || item->Id() == ItemId::SkipTimeTicket || item->Id() == ItemId::Crystal;
        (isStatic ? _staticItems : _items)
            .push_back(Make<ResourcesPanelItemViewModel>(
                item->Settings(), mayHide && _options.hideIfZeroAmountItems, _models));
    }
    // Descending, because the view reads from the back: Energy is stored after Coins and so
    // appears before it. A currency outside StaticOrder has place -1, is stored after Energy and
    // appears ahead of it. Stability keeps several such currencies in inventory order.
    std::ranges::stable_sort(_staticItems, std::greater(), PlaceInStaticRow);
}

void ResourcesPanelViewModel::UpdateStaticRow()
{
    const int firstTask = _models.Get<SettingsModel>().Remote().Shop().TaskToShowCurrencies();
    _canShowStatic.SetValue(
        _options.forceShowStatic || _models.Get<Gameplay::GameplaySessionModel>().HasReachedTask(firstTask));
    // Has to follow SetValue, since the count reads the flag: 4 visible items and 5 currencies
    // give 9 with the flag set, 4 without.
    CountVisibleItems();
}

void ResourcesPanelViewModel::CountVisibleItems()
{
    const auto rows = std::ranges::count_if(_items, [](const auto& counter) { return counter->IsVisible().Value(); });
    _visibleItemsCount.SetValue(static_cast<int>(rows + (_canShowStatic.Value() ? std::ssize(_staticItems) : 0)));
}

void ResourcesPanelViewModel::HandleItemChanged(ItemId id)
{
    // Currencies and filtered-out items are not in `_items`, so they never enter the short list.
    if (std::ranges::none_of(_items, [id](const auto& counter) { return counter->Id() == id; })) {
        return;
    }
    CountVisibleItems();

    if (!_inventory.Has(id)) {
        if (std::erase(_recentIds, id) > 0) {
            RefillRecent();
        }
    } else if (!Lists(_recentIds, id)) {
        // When the list is full, the oldest id makes room: A, B, C becomes B, C, D. An id that is
        // already listed keeps its place, and nothing is rebuilt.
        if (std::ssize(_recentIds) == MaxItemsForDisplay) {
            _recentIds.erase(_recentIds.begin());
        }
        _recentIds.push_back(id);
        RefreshRecent();
    }
}

void ResourcesPanelViewModel::RefillRecent()
{
    // Tops up without clearing: listed ids keep their order, and free places go to visible items
    // in the order of `_items`.
    for (const auto& counter : _items) {
        if (std::ssize(_recentIds) < MaxItemsForDisplay && counter->IsVisible().Value()
            && !Lists(_recentIds, counter->Id())) {
            _recentIds.push_back(counter->Id());
        }
    }
    RefreshRecent();
}

void ResourcesPanelViewModel::RefreshRecent()
{
    // A cell disposes the counter that it lets go, so these can't be shared with the full list.
    Counters recent;
    for (const ItemId id : _recentIds) {
        recent.push_back(
            Make<ResourcesPanelItemViewModel>(_inventory.Get(id)->Settings(), _options.hideIfZeroAmountItems, _models));
    }
    // Has to precede UpdateContent, after which the list holds the new counters instead of the
    // old.
    DisposeAll(_recentItems.Values());
    _recentItems.UpdateContent(std::move(recent));

    // Counts items held, not rows visible. With exactly 3 held there is no arrow; the fourth
    // brings it.
    const auto held =
        std::ranges::count_if(_items, [this](const auto& counter) { return _inventory.Has(counter->Id()); });
    _isExtendArrowVisible.SetValue(held > MaxItemsForDisplay);
}

}
