#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "game/ui/common/ViewList.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// Ties the widgets of one view to its view model's properties.
class PartBinder {
public:
    PartBinder(IReactivePropertyObserver& observer, Component& view)
        : _observer(observer)
        , _view(view)
    {
    }

    void Active(const IReactiveProperty<bool>& isShown, SceneObject& part) const;
    /// Like `Active`, but the part pops in.
    void Popping(const IReactiveProperty<bool>& isShown, SceneObject& part) const;
    void Label(const IReactiveProperty<std::string>& text, Text& label) const;
    void Tint(const IReactiveProperty<Color>& color, Text& label) const;
    void Fill(const IReactiveProperty<float>& amount, Image& image) const;

    /// Hands each view model that the property comes to hold to the sub-view.
    template <class Model, class View>
    void SubView(const IReactiveProperty<Ref<Model>>& property, View& subView) const
    {
        _observer.Subscribe(property, &_view, [&subView, &observer = _observer](const Ref<Model>& viewModel) {
            if (viewModel) {
                subView.Init(viewModel, observer);
            }
        });
    }

private:
    IReactivePropertyObserver& _observer;
    Component& _view;
};

/// Disposes the view model that the property held, whether or not a view ever showed it.
template <class Model>
void Replace(ReactiveProperty<Ref<Model>>& property, std::type_identity_t<Ref<Model>> next)
{
    if (property.Value()) {
        property.Value()->Dispose();
    }
    property.SetValue(std::move(next));
}

/// A `ViewList` whose template and holder are fields of the view that has it.
template <class View>
class ViewRows {
public:
    void Describe(Fields& fields)
    {
        fields.Add("prototype", _prototype);
        fields.Add("holder", _holder);
    }

    template <class Model>
    void Redraw(const std::vector<Ref<Model>>& viewModels, IReactivePropertyObserver& observer)
    {
        _views.Show(viewModels, *_prototype, *_holder,
            [&observer](View& view, const Ref<Model>& viewModel) { view.Init(viewModel, observer); });
    }

private:
    Asset<Template> _prototype;
    Handle<SceneObject> _holder;
    ViewList<View> _views;
};

}
