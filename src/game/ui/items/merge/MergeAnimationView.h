#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/items/merge/MergeAnimationViewModel.h"
#include "game/ui/items/merge/MergeEffect.h"

namespace Engine {
class CanvasGroup;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

class EquipmentItemView;
class MergeIngredientSlotView;
class MergeResultView;

/// The ingredients fly into the piece and the piece into its result. Only then is the merge applied, so a window that
/// goes away earlier changes nothing. None of the flying copies takes input.
class MergeAnimationView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Copies the window's cells and slots where they stand, and starts. The copies are made once, and kept.
    void Init(Ref<MergeAnimationViewModel> viewModel, IReactivePropertyObserver& observer,
        const EquipmentItemView& selectedView, const EquipmentItemView& resultView,
        std::span<const Handle<MergeIngredientSlotView>> ingredientSlotViews, SceneObject& paperBlock,
        CanvasGroup& paperCanvasGroup);

private:
    void OnCreate() override;
    void OnDisable() override;
    template <class View>
    [[nodiscard]] Handle<View> CopyOf(const View& original) const;
    void StartAnimation();
    [[nodiscard]] Tween FeedIngredient(std::size_t index);
    void AppendTransformation();
    [[nodiscard]] Tween Swell(SceneObject& cell, float seconds);
    void Reveal();
    void HandleClaimClick();

    Handle<SceneObject> _copyHolder;
    Handle<EquipmentItemView> _selectedCopy;
    Handle<EquipmentItemView> _resultCopy;
    std::vector<Handle<MergeIngredientSlotView>> _ingredientCopies;
    std::vector<MergeEffect> _shakes;
    MergeEffect _hit;
    MergeEffect _spark;
    MergeEffect _reveal;
    Handle<UIButton> _claimButton;
    Handle<MergeResultView> _resultPanel;
    Handle<SceneObject> _paperBlock;
    Handle<CanvasGroup> _paperCanvasGroup;
    Ref<MergeAnimationViewModel> _viewModel;
    Tween _timeline;
};

}
