#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/hud/features/NewFeatureWindowViewModel.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class NewFeatureWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<NewFeatureWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingCompleted() override;
    void OnHidingStarted() override;
    void PlayAppearance();

    Handle<CanvasGroup> _card;
    Handle<CanvasGroup> _headerGlow;
    Handle<Image> _background;
    Handle<Image> _logo;
    Handle<Text> _title;
    Handle<Text> _topInformation;
    Handle<Text> _bottomInformation;
    Handle<UIButton> _okButton;
    Tween _appearance;
    Ref<NewFeatureWindowViewModel> _viewModel;
};

}
