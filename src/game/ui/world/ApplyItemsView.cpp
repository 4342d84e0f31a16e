/*
 * Shows a building's name over the items it requires. The view model makes an item view model for
 * each requirement that has settings, and Init registers it with the caller's observer and draws
 * the rows through that same observer.
 */
#include "game/ui/world/ApplyItemsView.h"

#include "engine/widgets/Text.h"
#include "game/items/ItemTypeAmountPair.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/world/upgradables/UpgradableObjectData.h"

namespace Dustreach::UI {

using namespace Gameplay;

ApplyItemsViewModel::ApplyItemsViewModel(IModelsHolder& models, const UpgradableObjectData& object)
    : _title(object.Name())
{
    for (const ItemTypeAmountPair& required : object.RequiredItems()) {
        // A required item without settings is left out, so there can be fewer rows than
        // requirements.
        if (const ItemSettings* item = models.Get<SettingsModel>().Local().Items().Get(required.id)) {
            _items.push_back(Make<ItemViewModel>(models, object, *item));
        }
    }
}

void ApplyItemsViewModel::Dispose()
{
    ViewModel::Dispose();
    // The item view models are made here, so this one passes its own disposal on to them.
    for (const auto& item : _items) {
        item->Dispose();
    }
}

void ApplyItemsView::Describe(Fields& fields)
{
    fields.Add("titleLabel", _titleLabel);
    fields.Add("items", _items);
}

void ApplyItemsView::Init(Ref<ApplyItemsViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _titleLabel->SetText(_viewModel->Title());
    _items.Redraw(_viewModel->ItemsViewModels(), observer);
}

}
