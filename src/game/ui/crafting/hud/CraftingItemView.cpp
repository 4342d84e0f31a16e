#include "game/ui/crafting/hud/CraftingItemView.h"

#include "engine/widgets/Image.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/CraftingItem.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

CraftingItemViewModel::CraftingItemViewModel(IModelsHolder& models, WorkshopId workshop, const ICraftingItem& batch)
    : _models(models)
    , _workshop(models.Get<CraftModel>().GetWorkshop(workshop))
    , _product(Make<CraftItemViewModel>(models.Get<SettingsModel>(), batch.GetItemId(), batch.Count()))
    , _status(Make<CraftStatusViewModel>(models, workshop))
{
}

Asset<Sprite> CraftingItemViewModel::WorkshopSprite() const
{
    return _workshop ? _workshop->Icon() : nullptr;
}

void CraftingItemViewModel::HandleShowWorkshopButtonClick()
{
    if (_workshop) {
        ShowWorkshop(_models, *_workshop);
    }
}

void CraftingItemView::Describe(Fields& fields)
{
    fields.Add("productView", _productView);
    fields.Add("statusView", _statusView);
    fields.Add("showWorkshopButton", _showWorkshopButton);
    fields.Add("workshopImage", _workshopImage);
}

void CraftingItemView::OnCreate()
{
    _showWorkshopButton->OnClick.Subscribe(this, [this] { _viewModel->HandleShowWorkshopButtonClick(); });
}

void CraftingItemView::Init(Ref<CraftingItemViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _productView->Init(_viewModel->Product(), observer);
    _statusView->Init(_viewModel->Status(), observer);
    const Asset<Sprite> workshop = _viewModel->WorkshopSprite();
    _workshopImage->SetSprite(workshop);
    _workshopImage->Host().SetActive(static_cast<bool>(workshop));
}

}
