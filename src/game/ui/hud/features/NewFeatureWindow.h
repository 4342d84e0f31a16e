/*
 * Window for a single feature announcement, with three alternative cards of which Init shows one.
 * Init has to run before the OK button or the showing and hiding hooks are used, since they go
 * straight to the view model.
 */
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

class NpcCardView;

class NewFeatureWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<NewFeatureWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnShowingCompleted() override;
    void OnHidingStarted() override;
    /// The card in the middle, with what it fades in by.
    void ShowCard(SceneObject& card, Handle<CanvasGroup> group);
    void PlayAppearance();

    Handle<CanvasGroup> _companionCard;
    Handle<NpcCardView> _npcCardView;
    Handle<CanvasGroup> _buttonCard;
    Handle<Image> _background;
    Handle<Image> _logo;
    Handle<CanvasGroup> _pictureCard;
    Handle<Image> _picture;
    Handle<CanvasGroup> _headerGlow;
    Handle<Text> _title;
    Handle<Text> _topInformation;
    Handle<Text> _bottomInformation;
    Handle<UIButton> _okButton;
    // The card that the last ShowCard turned on, one of the three above; PlayAppearance fades and
    // scales it.
    Handle<CanvasGroup> _centre;
    // Kept so that the next PlayAppearance can stop it.
    Tween _appearance;
    Ref<NewFeatureWindowViewModel> _viewModel;
};

}
