/*
 * Turns one of the mailman's locations from the settings into a sprite and a list of crafters,
 * then draws both. The view does not store its model: Init sets the sprite once and passes the
 * caller's observer on to the crafter rows.
 */
#include "game/ui/mailman/MailmanLocationView.h"

#include "engine/widgets/Image.h"
#include "game/items/crafting/ICrafterNPC.h"
#include "game/items/crafting/MailmanSettings.h"
#include "game/models/IModelsHolder.h"

namespace Dustreach::UI {

MailmanLocationViewModel::MailmanLocationViewModel(
    IModelsHolder& models, const MailmanSceneSettings& location, bool isCurrentLocation)
    : locationSprite(location.locationImage.Get())
{
    // For the current location the list stays empty, and Init still redraws with it, so a view
    // used before is given no crafters.
    if (!isCurrentLocation) {
        for (const ICrafterNPC& crafter : location.npcs) {
            npcs.push_back(Make<MailmanNpcViewModel>(models, crafter));
        }
    }
}

void MailmanLocationView::Describe(Fields& fields)
{
    fields.Add("locationImage", _locationImage);
    fields.Add("npcs", _npcs);
}

void MailmanLocationView::Init(const Ref<MailmanLocationViewModel>& viewModel, IReactivePropertyObserver& observer)
{
    _locationImage->SetSprite(viewModel->locationSprite);
    _npcs.Redraw(viewModel->npcs, observer);
}

}
