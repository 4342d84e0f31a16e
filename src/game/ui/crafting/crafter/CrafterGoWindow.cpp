/*
 * Runs the world-object window of a crafter. The view model looks through the crafter's batches
 * when it is built and again at craft events, and publishes the result as the bubble flag. The
 * window binds to that flag in Init and sends clicks back to the view model, which asks the UI
 * facade for the crafter's full window.
 */
#include "game/ui/crafting/crafter/CrafterGoWindow.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/items/crafting/CraftModel.h"
#include "game/items/crafting/ICrafterNPC.h"
#include "game/ui/PartBinder.h"
#include "game/ui/hud/UIFacadeModel.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

CrafterGoWindowViewModel::CrafterGoWindowViewModel(
    const ICrafterNPC& crafter, CraftModel& craft, UIFacadeModel& uiFacade)
    : _crafter(crafter)
    , _craft(craft)
    , _uiFacade(uiFacade)
{
    UpdateBubble();
    // Both events arrive for any workshop, which does no harm: UpdateBubble looks at the whole
    // list again instead of trusting the event.
    craft.CraftFinished.Subscribe(this, &CrafterGoWindowViewModel::UpdateBubble);
    craft.CraftedItemsClaimed.Subscribe(this, &CrafterGoWindowViewModel::UpdateBubble);
}

Asset<Sprite> CrafterGoWindowViewModel::CrafterImage() const
{
    return _crafter.GetNpcSettings().icon.Get();
}

void CrafterGoWindowViewModel::HandleInteractButtonClick()
{
    _uiFacade.ShowCrafterWindow(_crafter);
}

// One finished batch still held by CraftModel is enough. With one workshop done and another
// running the bubble shows; with no workshops it stays hidden.
void CrafterGoWindowViewModel::UpdateBubble()
{
    _isExclamationBubbleVisible.SetValue(
        std::ranges::any_of(_crafter.WorkshopsInfo(), [this](const IWorkshopInfo* info) {
            const auto batch = _craft.GetCraftingItem(info->GetWorkshopId());
            return batch && batch->IsCrafted();
        }));
}

void CrafterGoWindow::Describe(Fields& fields)
{
    WorldObjectWindow::Describe(fields);
    fields.Add("interactButton", _interactButton);
    fields.Add("crafterImage", _crafterImage);
    fields.Add("exclamationBubble", _exclamationBubble);
    fields.Add("title", _title);
}

void CrafterGoWindow::OnCreate()
{
    WorldObjectWindow::OnCreate();
    _interactButton->OnClick.Subscribe(this, [this] { _viewModel->HandleInteractButtonClick(); });
}

void CrafterGoWindow::Init(Ref<ICrafterGoWindowViewModel> viewModel)
{
    // Has to come first, as the lines below read the new model through _viewModel.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(*this, *this);
    bind.Active(_viewModel->IsExclamationBubbleVisible(), *_exclamationBubble);
    _crafterImage->SetSprite(_viewModel->CrafterImage());
    _title->SetText(_viewModel->TitleText());
}

}
