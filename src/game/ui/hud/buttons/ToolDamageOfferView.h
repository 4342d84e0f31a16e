/*
 * Component that shows the tool booster offer as one of three panels: free, for a video, or with a
 * running timer. Init supplies the view model, whose state drives ShowState, and has to come
 * before the first click. During the cooldown the whole offer is hidden.
 */
#pragma once

#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/hud/buttons/ToolDamageOfferViewModel.h"

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class ToolDamageOfferView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ToolDamageOfferViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void ShowState(ToolDamageOfferState state);

    Handle<SceneObject> _offer;
    Handle<SceneObject> _stateFree;
    Handle<SceneObject> _stateWatchAd;
    Handle<SceneObject> _stateTimer;
    Handle<SceneObject> _damageBanner;
    Handle<Image> _timerProgress;
    Handle<Text> _timerProgressText;
    Handle<Text> _multiplierText;
    Handle<Image> _toolIcon;
    Handle<UIButton> _button;
    Ref<ToolDamageOfferViewModel> _viewModel;
};

}
