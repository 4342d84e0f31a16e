#include "game/ui/items/merge/AutoMergeAnimationView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/ListExtensions.h"

namespace Dustreach::UI {

namespace {

constexpr float SecondsUntilResults = 1.5f;
constexpr float ShakeSeconds = 1.0f;
constexpr float ShakeStrength = 10.0f;
/// How far a point strays from its grid line, as a share of the lines' distance.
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
    _timeline.Kill();
}

void AutoMergeAnimationView::Play(MergeWindowViewModel& viewModel, IReactivePropertyObserver& observer)
{
    const ItemCellList& items = viewModel.ItemsUsedInMerge();
    const std::vector<Vec2> points = FlyPoints();
    _timeline = Tweens::Sequence(this);
    for (std::size_t index = 0; index < _previews.size(); ++index) {
        const bool isUsed = index < items.size() && index < points.size();
        _puffs.at(index).Hide();
        _previews[index]->Host().SetActive(isUsed);
        if (isUsed) {
            _previews[index]->Init(items[index], observer, false);
            _timeline.Insert(0.0f, Fly(index, points[index]));
            VarnekAudio::Play(_shakeSound);
        }
    }
    _timeline.AppendInterval(SecondsUntilResults).AppendCallback([&viewModel] { viewModel.HandleShowResults(); });
}

std::vector<Vec2> AutoMergeAnimationView::FlyPoints() const
{
    const Vec2 lines = glm::roundEven(Host().Get<RectTransform>().Size() / _minDistance);
    std::vector<Vec2> points;
    for (float column = 1.0f; column < lines.x; ++column) {
        for (float row = 1.0f; row < lines.y; ++row) {
            points.push_back(
                Vec2{column + Random::Range(-Jitter, Jitter), row + Random::Range(-Jitter, Jitter)} * _minDistance);
        }
    }
    return Shuffle(points);
}

Tween AutoMergeAnimationView::Fly(std::size_t index, Vec2 point)
{
    RectTransform& rect = _previews[index]->GetRectTransform();
    rect.SetAnchoredPosition(Host().Get<RectTransform>().Size() / 2.0f);
    const float delay = Random::Range(0.0f, 0.1f);
    const float seconds = Random::Range(0.7f, 1.0f) * _flyTime;
    const Vec3 tilt{0.0f, 0.0f, static_cast<float>(Random::Range(-20, 20))};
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
            preview.SetActive(false);
            VarnekAudio::StopAll(_shakeSound);
            _puffs[index].PlayAt(preview);
        });
}

}
