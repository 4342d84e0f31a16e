#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/items/merge/AutoMergeAnimationViewModel.h"
#include "game/ui/items/merge/MergeEffect.h"

namespace Dustreach::UI {

class EquipmentItemView;

/// A few of the merged pieces fly apart over its rectangle, shake and vanish; then the results open.
class AutoMergeAnimationView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<AutoMergeAnimationViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnDisable() override;
    void StartAnimation();
    /// Well apart, in random order, and measured from the bottom left corner.
    [[nodiscard]] std::vector<Vec2> FlyPoints(std::size_t count);
    [[nodiscard]] Tween Fly(std::size_t index, Vec2 point);
    void ShakeAndPuff(std::size_t index);

    std::vector<Handle<EquipmentItemView>> _previews;
    /// One for each preview.
    std::vector<MergeEffect> _puffs;
    Asset<SoundEffect> _shakeSound;
    float _minDistance = 150.0f;
    float _flyTime = 0.5f;
    /// Each shapes its part of a flight, from 0 at the start to 1 at the end.
    Curve _flyCurve = Curve::Linear(0.0f, 1.0f);
    Curve _rotateCurve = Curve::Linear(0.0f, 1.0f);
    Curve _scaleCurve = Curve::Linear(0.0f, 1.0f);

    Ref<AutoMergeAnimationViewModel> _viewModel;
    /// Where each preview stood when it was first used, and returns to.
    std::map<std::size_t, Vec2> _startPositions;
    /// The inner crossings of lines `_minDistance` apart; their order is shuffled anew each time.
    std::vector<std::pair<int, int>> _grid;
    bool _isGridBuilt = false;
    Tween _timeline;
};

}
