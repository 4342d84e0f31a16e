/*
 * Declares a row component that shows a named number before and after a change, with its opacity
 * set through a canvas group and its bindings made through an observer that the caller supplies.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/items/merge/ValueIncreaseViewModel.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dustreach::UI {

/// ui/merge/increase: a name, the value now and the value after.
class ValueIncreaseView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ValueIncreaseViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<CanvasGroup> _canvasGroup;
    Handle<Text> _name;
    Handle<Text> _before;
    Handle<Text> _after;
    Ref<ValueIncreaseViewModel> _viewModel;
};

}
