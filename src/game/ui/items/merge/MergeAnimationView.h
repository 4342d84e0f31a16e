#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/items/merge/MergeEffect.h"
#include "game/ui/items/merge/MergeWindowViewModel.h"

namespace Engine {
class CanvasGroup;
}

namespace Dustreach::UI {

/// The ingredients fly into the piece and the piece into its result. Only then is the merge applied, so a window that
/// goes away earlier changes nothing. None of its cells takes input.
class MergeAnimationView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Play(MergeWindowViewModel& viewModel, IReactivePropertyObserver& observer);

private:
    /// Stands in for one of the window's cells, and starts from its place.
    struct Copy {
        Handle<EquipmentItemView> view;
        Handle<SceneObject> original;

        void Describe(Fields& fields);
        void Show(const MergeGridItemViewModel& cell, IReactivePropertyObserver& observer) const;
    };

    void OnCreate() override;
    void OnDisable() override;
    [[nodiscard]] Tween FeedIngredient(std::size_t index);
    void AppendTransformation();
    [[nodiscard]] Tween Swell(SceneObject& cell, float seconds);
    void Reveal(IReactivePropertyObserver& observer);

    Copy _selected;
    Copy _result;
    std::vector<Copy> _ingredients;
    std::vector<MergeEffect> _shakes;
    MergeEffect _hit;
    MergeEffect _spark;
    Handle<CanvasGroup> _paper;
    Handle<CanvasGroup> _resultPanel;
    Handle<EquipmentItemView> _resultCell;
    Handle<Text> _resultName;
    Handle<ValueIncreaseView> _levelRow;
    Handle<ValueIncreaseView> _statRow;
    Handle<UIButton> _claimButton;
    Handle<MergeWindowViewModel> _viewModel;
    Tween _timeline;
};

}
