/*
 * Declares the results window of a mines run and the view model behind it, both built on the
 * shared run results classes. The view model settles its values in the constructor and afterwards
 * only hands them out. The window is given it through Init and reads it back through Results().
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "game/expeditions/mines/AlienMinesConfig.h"
#include "game/ui/expeditions/RunResultsWindow.h"

namespace Engine {
class Image;
class Text;
}

namespace Dustreach {
class AlienMinesModel;
}

namespace Dustreach::UI {

/// What a mines run brought, whether its level was cleared of crystals, the income its boss raises, and, after a
/// death, the revive.
class AlienMinesResultsWindowViewModel final : public RunResultsWindowViewModel {
public:
    AlienMinesResultsWindowViewModel(UIModel& ui, AlienMinesModel& alienMines, const SettingsModel& settings,
        InventoryModel& inventory, StoreModel& store, PlexoraModel& plexora, AlienMinesFailReason failReason);

    [[nodiscard]] bool IsIdleRewardVisible() const { return _isIdleRewardVisible; }
    [[nodiscard]] bool IsIdleRewardNew() const { return _isIdleRewardNew; }
    [[nodiscard]] bool ShowClearedView() const { return _showClearedView; }
    [[nodiscard]] const std::string& IdleRewardIncreaseText() const { return _idleRewardIncreaseText; }
    [[nodiscard]] AlienMinesFailReason FailReason() const { return _failReason; }

    void HandleReviveButtonClick();

private:
    /// Crystals and poison first.
    [[nodiscard]] std::vector<Ref<IInventoryItemViewModel>> ItemListOf(ItemCategory category) const override;
    // Leave and Hide are private here, so they are reached through the base class, which decides
    // when each is due.
    void Leave() override;
    void Hide() override;

    // Held by reference, so the mines model has to outlive this object.
    AlienMinesModel& _alienMinesModel;
    bool _isIdleRewardVisible = false;
    bool _isIdleRewardNew = false;
    bool _showClearedView = false;
    std::string _idleRewardIncreaseText;
    AlienMinesFailReason _failReason = AlienMinesFailReason::None;
};

class AlienMinesResultsWindow final : public RunResultsWindow {
public:
    void Describe(Fields& fields) override;

    // Hides the base Init by name, so a call through this type accepts only the mines view model.
    // Results() relies on that.
    void Init(Ref<AlienMinesResultsWindowViewModel> viewModel) { RunResultsWindow::Init(viewModel); }

private:
    void OnCreate() override;
    void OnResultsBound() override;
    // The cast is unchecked and the pointer is dereferenced, so call this only once Init has bound
    // a view model.
    [[nodiscard]] AlienMinesResultsWindowViewModel& Results() const
    {
        return static_cast<AlienMinesResultsWindowViewModel&>(*_viewModel);
    }

    Handle<SceneObject> _clearedView;
    Handle<Image> _leaveButtonImage;
    Asset<Sprite> _failedStateSprite;
    Asset<Sprite> _completedStateSprite;
    Handle<UIButton> _reviveButton;
    Handle<SceneObject> _loseProgressOnLeaveNotice;
    Handle<SceneObject> _idleRewardObject;
    Handle<SceneObject> _idleNewTag;
    Handle<Text> _idlePerHourLabel;
};

}
