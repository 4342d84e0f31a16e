/*
 * Lists the store's resources packs and two boost buttons in one scrolling window. The view model
 * goes through the store's products in its constructor and makes a pack view model for those of
 * the right category that have settings. The window's Init registers that view model, creates the
 * boost views on first use, and then binds the boosts and the packs. A click on close goes through
 * the view model, which asks the UI model to hide the window.
 */
#include "game/ui/shop/packs/ResourcesPacksWindow.h"

#include "engine/widgets/ScrollView.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/models/settings/RemoteSettingsProvider.h"
#include "game/shop/StoreModel.h"
#include "game/world/upgradables/UpgradableObjectsSettings.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

ResourcesPacksWindowViewModel::ResourcesPacksWindowViewModel(StoreModel& store, const SettingsModel& settings,
    InventoryModel& inventory, const IStatisticsStorage& statistics, UIModel& ui)
    : _uiModel(ui)
{
    // Looked up once for the whole loop. If it is null, every pack is logged and left out, while
    // the boosts below are still made.
    const auto* windmill = settings.Local().UpgradableObjects().Get(Gameplay::UpgradableObjectId::Windmill);
    for (const StoreProduct& product : StoreModel::AllProducts()) {
        if (product.category != StoreProductCategory::ResourcesPacks) {
            continue;
        }
        // The product list and the pack settings come from different places, so a product can be
        // listed without settings. It costs only its own card.
        const ResourcesPackSettings* pack = settings.Remote().ResourcesPacks().Get(product.name);
        if (!pack || !windmill) {
            OrvoLogger::LogError("The resources pack {} has no settings, so it is left out.", product.name);
            continue;
        }
        // A building that has not started, so the pack holds no share of what an upgrade needs.
        auto building = Make<Gameplay::UpgradableObjectData>(*windmill);
        // The null at the end is the flying-resources facade: a purchase made from this window
        // starts no flights.
        _packsViewModels.push_back(Make<ResourcesPackViewModel>(
            building, ResourcesPack(*pack, settings, inventory, statistics), statistics, store, settings, nullptr));
    }
    _crystals =
        Make<ItemForeverBoostButtonViewModel>(store, settings, ItemId::Crystal, StoreProductName::DoubleCrystals);
    _coins = Make<ItemForeverBoostButtonViewModel>(store, settings, ItemId::Coins, StoreProductName::DoubleCoins);
}

void ResourcesPacksWindowViewModel::HandleCloseButtonClick()
{
    _uiModel.HideWindow<ResourcesPacksWindow>();
}

void ResourcesPacksWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("closeButtonClick", _closeButtonClick);
    fields.Add("packViewPrototype", _packViewPrototype);
    fields.Add("packsViewsHolder", _packsViewsHolder);
    fields.Add("scrollRect", _scrollRect);
    fields.Add("itemForeverBoostButtonViewTemplate", _itemForeverBoostButtonViewTemplate);
}

void ResourcesPacksWindow::OnCreate()
{
    UIEntity::OnCreate();
    // The handler reads _viewModel at the time of the click, so subscribing before Init is fine,
    // but Init must come before the first click.
    _closeButtonClick->OnClick.Subscribe(this, [this] { _viewModel->HandleCloseButtonClick(); });
}

void ResourcesPacksWindow::Init(Ref<ResourcesPacksWindowViewModel> viewModel)
{
    // Has to come first: the parameter is moved from here, and everything below reads _viewModel.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // A later Init keeps both boost views and only binds them again, so the holder doesn't collect
    // duplicates.
    if (!_crystalsBonusView) {
        _crystalsBonusView =
            _itemForeverBoostButtonViewTemplate->Instantiate<ItemForeverBoostButtonView>(_packsViewsHolder.Get());
        _coinsBonusView =
            _itemForeverBoostButtonViewTemplate->Instantiate<ItemForeverBoostButtonView>(_packsViewsHolder.Get());
    }
    _crystalsBonusView->Init(_viewModel->CrystalsForeverBoostButtonViewModel(), *this);
    _coinsBonusView->Init(_viewModel->CoinsForeverBoostButtonViewModel(), *this);
    _instantiatedViews.Show(_viewModel->PacksViewModels(), *_packViewPrototype, *_packsViewsHolder,
        [this](
            ResourcesPackView& view, const Ref<ResourcesPackViewModel>& pack) { view.Init(pack, _scrollRect.Get()); });
}

}
