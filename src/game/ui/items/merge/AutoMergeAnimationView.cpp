/*
 * Plays the show after an auto-merge: Init fills the preview cells, StartAnimation sends the shown
 * ones to random points of a grid, where they shake and vanish in a puff, and a timed callback
 * then asks the view model for the results. Init can run again on the same view, which is why
 * start positions and grid outlive a run. The flights and the final callback belong to _timeline,
 * while the shakes are started as tweens of their own.
 */
#include "game/ui/items/merge/AutoMergeAnimationView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/ListExtensions.h"
#include "game/ui/common/cells/InventoryItemView.h"

namespace Dustreach::UI {

namespace {

// The shake takes 1.0 of these seconds, which leaves about half a second between the last puff and
// the results.
constexpr float SecondsUntilResults = 1.5f;
constexpr float ShakeSeconds = 1.0f;
constexpr float ShakeStrength = 10.0f;
/// How far a point strays from its grid crossing, as a share of the lines' distance.
constexpr float Jitter = 0.1f;

}

void AutoMergeAnimationView::Describe(Fields& fields)
{
    fields.Add("previews", _previews);
    fields.Add("puffs", _puffs);
    fields.Optional("shakeSound", _shakeSound);
    fields.Optional("minDistance", _minDistance).AtLeast(1.0);
    fields.Optional("flyTime", _flyTime);
    fields.Optional("flyCurve", _flyCurve);
    fields.Optional("rotateCurve", _rotateCurve);
    fields.Optional("scaleCurve", _scaleCurve);
}

void AutoMergeAnimationView::OnDisable()
{
    // This also drops the pending callback that would open the results.
    _timeline.Kill();
}

void AutoMergeAnimationView::Init(Ref<AutoMergeAnimationViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const ItemCellList& items = _viewModel->ItemsUsedInMerge();
    for (std::size_t index = 0; index < _previews.size(); ++index) {
        // With fewer puffs than previews, at() throws here, early, whereas ShakeAndPuff indexes
        // without a check.
        _puffs.at(index).Hide();
        EquipmentItemView& preview = *_previews[index];
        preview.Host().SetActive(index < items.size());
        if (index < items.size()) {
            preview.Init(items[index], observer, false);
            RectTransform& rect = preview.GetRectTransform();
            // try_emplace stores the position only the first time. On a later Init it returns the
            // stored one, although the preview still stands where its last flight ended.
            const Vec2 start = _startPositions.try_emplace(index, rect.AnchoredPosition()).first->second;
            rect.SetAnchoredPosition(start);
        }
    }
    StartAnimation();
}

void AutoMergeAnimationView::StartAnimation()
{
    _timeline.Kill();
    _timeline = Tweens::Sequence(this);
    // Init activates the previews from the front, so the count is also the range of indices: three
    // active ones are 0, 1 and 2.
    const auto flying =
        std::ranges::count_if(_previews, [](const auto& preview) { return preview->Host().IsActive(); });
    const std::vector<Vec2> points = FlyPoints(static_cast<std::size_t>(flying));
    for (std::size_t index = 0; index < static_cast<std::size_t>(flying) && index < points.size(); ++index) {
        _timeline.Insert(0.0f, Fly(index, points[index]));
        VarnekAudio::Play(_shakeSound);
    }
    _timeline.AppendInterval(SecondsUntilResults).AppendCallback([this] {
        if (_viewModel) {
            _viewModel->HandleShowResults();
        }
    });
}

std::vector<Vec2> AutoMergeAnimationView::FlyPoints(std::size_t count)
{
    if (!_isGridBuilt) {
        _isGridBuilt = true;
        const Vec2 lines = glm::roundEven(Host().Get<RectTransform>().Size() / _minDistance);
        for (int column = 1; column < static_cast<int>(lines.x); ++column) {
            for (int row = 1; row < static_cast<int>(lines.y); ++row) {
                _grid.emplace_back(column, row);
            }
        }
    }
    Shuffle(_grid);
    std::vector<Vec2> points;
    for (const auto& [column, row] : std::span(_grid).first(std::min(count, _grid.size()))) {
        // At a distance of 150 a point strays by up to 15 each way, so neighbours stay at least
        // 120 apart.
        const float x = static_cast<float>(column) * _minDistance + Random::Range(-Jitter, Jitter) * _minDistance;
        const float y = static_cast<float>(row) * _minDistance + Random::Range(-Jitter, Jitter) * _minDistance;
        points.emplace_back(x, y);
    }
    return points;
}

Tween AutoMergeAnimationView::Fly(std::size_t index, Vec2 point)
{
    RectTransform& rect = _previews[index]->GetRectTransform();
    const float delay = Random::Range(0.0f, 0.1f);
    const float seconds = Random::Range(0.7f, 1.0f) * _flyTime;
    const Vec3 tilt{0.0f, 0.0f, static_cast<float>(Random::Range(-20, 20))};
    // Move, turn and shrink overlap, and the shake begins once they are over, at the place where
    // the preview landed.
    return Tweens::Sequence(this)
        .Append(Tweens::MoveAnchored(this, rect, point, seconds).Eased(_flyCurve))
        .Join(Tweens::Rotate(this, rect.Host(), tilt, seconds).Eased(_rotateCurve))
        .Join(Tweens::Scale(this, rect.Host(), 0.8f, seconds).From(1.2f).Delayed(delay).Eased(_scaleCurve))
        .AppendCallback([this, index] { ShakeAndPuff(index); })
        .Delayed(delay);
}

void AutoMergeAnimationView::ShakeAndPuff(std::size_t index)
{
    SceneObject& preview = _previews[index]->Host();
    Tweens::Shake(this, Tweens::LocalPositionOf(preview), Vec2(ShakeStrength), ShakeSeconds)
        .Eased(Ease::OutQuad)
        .OnComplete([this, index, &preview] {
            _puffs[index].PlayAt(preview);
            preview.SetActive(false);
            VarnekAudio::StopAll(_shakeSound);
        });
}

}
