/*
 * Declares the mailman's window, the model behind it, and the model that opens it from a crafter's
 * go window. MailmanWindowViewModel does its work in the constructor: its locations and current
 * index are fixed from then on, so showing a newer state takes a new model and another Init. The
 * window keeps its location views between calls of Init and binds them to the new list.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/ui/crafting/crafter/CrafterGoWindow.h"
#include "game/ui/mailman/MailmanLocationView.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {
class IModelsHolder;
class UIModel;
struct CompanionSetting;
}

namespace Dustreach::UI {
class NpcCardView;
}

namespace Engine {
class ScrollView;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class MailmanGoWindowViewModel final : public ICrafterGoWindowViewModel {
public:
    explicit MailmanGoWindowViewModel(IModelsHolder& models)
        : _models(models)
    {
    }

    [[nodiscard]] Asset<Sprite> CrafterImage() const override;
    [[nodiscard]] std::string TitleText() const override { return "Mailman"; }

    void HandleInteractButtonClick() override;

private:
    IModelsHolder& _models;
};

class MailmanWindowViewModel final : public ViewModel {
public:
    explicit MailmanWindowViewModel(IModelsHolder& models);

    /// In the story's order, up to the current one.
    [[nodiscard]] const std::vector<Ref<MailmanLocationViewModel>>& LocationsViewModels() const { return _locations; }
    // An index into LocationsViewModels, not into the scene sequence. It is 0 for an empty list
    // too, so check it against the size before use.
    [[nodiscard]] std::size_t CurrentLocationViewModelIndex() const { return _currentIndex; }
    // Null when the settings have no mailman; otherwise it points into settings that this model
    // does not own.
    [[nodiscard]] const CompanionSetting* Companion() const { return _companion; }

    void HandleCloseButtonClick();

private:
    UIModel& _ui;
    const CompanionSetting* _companion;
    std::vector<Ref<MailmanLocationViewModel>> _locations;
    std::size_t _currentIndex = 0;
};

/// The map of the places left behind. The trail winds upward, from side to side.
class MailmanWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<MailmanWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void Close();
    void RedrawLocations();
    // Takes the index by value, so it stays valid across the frame the routine waits.
    Routine FocusOnceLaidOut(std::size_t location);

    Handle<UIButton> _closeButton;
    Handle<UIButton> _closeBackgroundButton;
    Asset<Template> _leftLocationView;
    Asset<Template> _rightLocationView;
    Handle<SceneObject> _locationsHolder;
    Handle<ScrollView> _scrollRect;
    Handle<NpcCardView> _npcCardView;
    // The view at index i shows location i; entries past the current list are inactive and wait
    // for reuse.
    std::vector<Handle<MailmanLocationView>> _locationViews;
    Ref<MailmanWindowViewModel> _viewModel;
};

}
