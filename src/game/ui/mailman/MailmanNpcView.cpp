/*
 * Builds and draws a crafter on the mailman's map together with the products of its workshops. The
 * crafter's model makes an item model per workshop, and the view hands those to its rows with the
 * same observer it was given. A change in a workshop's batch flows from CraftModel through the
 * item model's reactive flag to the checkmark, while a click goes the other way, through the
 * crafter's model to UIFacadeModel.
 */
#include "game/ui/mailman/MailmanNpcView.h"

#include "engine/widgets/Image.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/ICrafterNPC.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/ui/PartBinder.h"
#include "game/ui/crafting/WorkshopAccess.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

MailmanCraftingItemViewModel::MailmanCraftingItemViewModel(
    const SettingsModel& settings, CraftModel& craft, const IWorkshopInfo& workshop)
    : _sprite(settings.Local().Items().IconOf(workshop.WorkshopProduct()))
{
    // The id is copied into the lambda, so later updates do not need the workshop; craft is held
    // by reference and must outlive the subscription. No batch gives false, and so does a batch
    // that is not yet crafted.
    const auto update = [this, &craft, id = workshop.GetWorkshopId()] {
        const auto batch = craft.GetCraftingItem(id);
        _isCheckmarkVisible.SetValue(batch && batch->IsCrafted());
    };
    // Run once by hand to set the starting value; the subscription after it covers later changes.
    update();
    SubscribeToBatch(craft, workshop.GetWorkshopId(), this, update);
}

void MailmanCraftingItemView::Describe(Fields& fields)
{
    fields.Add("itemImage", _itemImage);
    fields.Add("checkmark", _checkmark);
}

void MailmanCraftingItemView::Init(Ref<MailmanCraftingItemViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // viewModel is moved from here, so the lines below read through _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Active(_viewModel->IsCheckmarkVisible(), *_checkmark);
    _itemImage->SetSprite(_viewModel->ItemSprite());
}

MailmanNpcViewModel::MailmanNpcViewModel(IModelsHolder& models, const ICrafterNPC& crafter)
    : _uiFacade(models.Get<UIFacadeModel>())
    , _crafter(crafter)
{
    for (const IWorkshopInfo* workshop : crafter.WorkshopsInfo()) {
        _items.push_back(
            Make<MailmanCraftingItemViewModel>(models.Get<SettingsModel>(), models.Get<CraftModel>(), *workshop));
    }
}

Asset<Sprite> MailmanNpcViewModel::NpcSprite() const
{
    return _crafter.GetNpcSettings().icon.Get();
}

void MailmanNpcViewModel::HandleShowCrafterWindowButtonClick()
{
    _uiFacade.ShowCrafterWindow(_crafter);
}

void MailmanNpcView::Describe(Fields& fields)
{
    fields.Add("npcImage", _npcImage);
    fields.Add("showCrafterWindowButton", _showCrafterWindowButton);
    fields.Add("items", _items);
}

void MailmanNpcView::OnCreate()
{
    // The lambda reads _viewModel at the moment of the click, so Init can bind another crafter
    // without a new subscription.
    _showCrafterWindowButton->OnClick.Subscribe(this, [this] { _viewModel->HandleShowCrafterWindowButtonClick(); });
}

void MailmanNpcView::Init(Ref<MailmanNpcViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _npcImage->SetSprite(_viewModel->NpcSprite());
    _items.Redraw(_viewModel->CraftingItemsViewModels(), observer);
}

}
