/*
 * Declares the entrance and exit windows with a view model for each. The view models hold
 * references to long-lived models and own none of them, and BoundWindow links each window to its
 * view model's type. The entrance depends on a tab fixed at construction, while the exit depends
 * on whichever run is active when it is made.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/ViewModel.h"
#include "game/Prelude.h"
#include "game/ui/common/BoundWindow.h"
#include "game/ui/expeditions/ExpeditionsTab.h"
#include "ui-core/windows/WorldObjectWindow.h"

namespace Dustreach {
class ExpeditionsFacadeModel;
class UIFacadeModel;
}

namespace Engine {
class Image;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// Over an entrance in a location: it opens the expeditions window on the entrance's tab.
class ExpeditionEntranceGoWindowViewModel final : public ViewModel {
public:
    ExpeditionEntranceGoWindowViewModel(
        UIFacadeModel& uiFacade, const ExpeditionsFacadeModel& expeditions, ExpeditionsTab tab);

    [[nodiscard]] Asset<Sprite> Icon() const;
    // The view points at string literals, so it stays valid even after the view model is gone.
    [[nodiscard]] std::string_view Title() const
    {
        return _tab == ExpeditionsTab::Expedition ? "EXPEDITIONS" : "MINES";
    }

    void HandleEnterButtonClick();

private:
    UIFacadeModel& _uiFacade;
    // Const, since the entrance only reads icons from it; opening the window goes through the UI
    // facade.
    const ExpeditionsFacadeModel& _expeditions;
    ExpeditionsTab _tab;
};

/// Over a run's exit: it shows the run's results, from which the player leaves.
class ExpeditionExitGoWindowViewModel final : public ViewModel {
public:
    explicit ExpeditionExitGoWindowViewModel(ExpeditionsFacadeModel& expeditions);

    /// Empty when no run is on.
    [[nodiscard]] const Asset<Sprite>& Icon() const { return _icon; }

    void HandleExitButtonClick();

private:
    // Non-const, unlike the entrance's, because showing the results is a call on this model.
    ExpeditionsFacadeModel& _expeditions;
    Asset<Sprite> _icon;
};

// Takes the base window as a template argument, so the overrides call WorldObjectWindow's versions
// first.
class ExpeditionEntranceGoWindow final : public BoundWindow<ExpeditionEntranceGoWindowViewModel, WorldObjectWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnBound() override;

    Handle<UIButton> _enterButton;
    Handle<Image> _icon;
    Handle<Text> _title;
};

class ExpeditionExitGoWindow final : public BoundWindow<ExpeditionExitGoWindowViewModel, WorldObjectWindow> {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnBound() override;

    Handle<UIButton> _exitButton;
    Handle<Image> _icon;
};

}
