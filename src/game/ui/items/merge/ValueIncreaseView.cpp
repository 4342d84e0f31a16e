/*
 * Binds one comparison row to its view model: the name decides whether the row can be seen, and
 * the two numbers follow their own properties.
 */
#include "game/ui/items/merge/ValueIncreaseView.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "game/ui/PartBinder.h"

namespace Dustreach::UI {

void ValueIncreaseView::Describe(Fields& fields)
{
    fields.Add("canvasGroup", _canvasGroup);
    fields.Add("name", _name);
    fields.Add("before", _before);
    fields.Add("after", _after);
}

void ValueIncreaseView::Init(Ref<ValueIncreaseViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Has to come first, since the subscriptions below read _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->ValueName(), this, [this](const std::string& name) {
        // An empty name only makes the row transparent; the old text stays in place.
        _canvasGroup->SetOpacity(name.empty() ? 0.0f : 1.0f);
        if (!name.empty()) {
            _name->SetText(name);
        }
    });
    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->BeforeStr(), *_before);
    bind.Label(_viewModel->AfterStr(), *_after);
}

}
