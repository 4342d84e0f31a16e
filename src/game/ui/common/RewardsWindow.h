#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/common/RewardsWindowViewModel.h"
#include "game/ui/common/ViewList.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class CanvasGroup;
}

namespace VarnekAudio {
class SoundEffect;
}

namespace Dustreach::UI {

/// Lays out what the player has just been given. A tap closes it and sends the items flying.
class RewardsWindow final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<RewardsWindowViewModel> viewModel);

private:
    void OnCreate() override;
    void OnDisable() override;
    void RedrawPreviewItemViews();
    void AnimateInitializedItems();
    [[nodiscard]] Tween PopIn(SceneObject& cell);
    void OnTapToContinuePressed();

    Handle<SceneObject> _leftHeaderLine;
    Handle<SceneObject> _rightHeaderLine;
    Handle<SceneObject> _centerHeaderText;
    Handle<CanvasGroup> _tapToContinueCanvasGroup;
    Handle<SceneObject> _lootGrid;
    Asset<Template> _inventoryItemViewTemplate;
    Handle<UIButton> _tapToContinueButton;
    Asset<VarnekAudio::SoundEffect> _itemAppearSound;
    Vec3 _defaultItemScale{0.85f};

    /// Kept for the next time; the first `_shownCount` are in use.
    ViewList<InventoryItemView> _cells;
    std::size_t _shownCount = 0;
    bool _wasTapped = false;
    Tween _appearingSequence;
    Tween _hintBlink;
    Ref<RewardsWindowViewModel> _viewModel;
};

}
