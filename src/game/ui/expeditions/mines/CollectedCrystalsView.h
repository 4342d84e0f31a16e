#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"

namespace Dustreach {
class AlienMinesModel;
class FlyingResourcesModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Dustreach::UI {

/// How many of the level's crystals the player has in hand. It rises as each flying icon lands.
class CollectedCrystalsViewModel final : public ViewModel {
public:
    CollectedCrystalsViewModel(const AlienMinesModel& alienMines, FlyingResourcesModel& flyingResources);

    [[nodiscard]] const IReactiveProperty<std::string>& Value() const { return _valueStr; }
    [[nodiscard]] const IReactiveProperty<float>& FillAmount() const { return _fillAmount; }
    void Dispose() override;

private:
    void Refresh();

    const AlienMinesModel& _alienMinesModel;
    FlyingResourcesModel& _flyingResourcesModel;
    ReactiveProperty<std::string> _valueStr;
    ReactiveProperty<float> _fillAmount;
    int _totalCrystals = 0;
};

/// ui/hud/crystals: a fill and "held/total", with a mark once every crystal is in.
class CollectedCrystalsView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<CollectedCrystalsViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _fill;
    Handle<Text> _collectedAmount;
    Handle<SceneObject> _clearedView;
    Ref<CollectedCrystalsViewModel> _viewModel;
};

}
