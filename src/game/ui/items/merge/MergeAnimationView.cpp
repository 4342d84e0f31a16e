/*
 * Plays a single merge with copies of the window's cells: the ingredients shake and fly into the
 * selected piece, that piece darts into the result, and the result moves to the panel where it is
 * claimed. Init makes or reuses the copies, lays them over the originals and binds them;
 * StartAnimation then builds one timeline out of FeedIngredient and AppendTransformation, with
 * Reveal at its end. The view model is told to finalize the merge in Reveal, and the claim button
 * stays hidden until then.
 */
#include "game/ui/items/merge/MergeAnimationView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/ui/common/cells/InventoryItemView.h"
#include "game/ui/items/merge/MergeIngredientSlotView.h"
#include "game/ui/items/merge/MergeResultView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float IngredientStagger = 0.15f;
constexpr float RevealSeconds = 0.25f;
constexpr float WindUpDistance = 50.0f;

/// Puts a copy where the window's own cell stands.
void PlaceOver(SceneObject& copy, const SceneObject& original)
{
    // An earlier run can leave a copy moved, tilted and switched off, so all of this is set again.
    copy.SetPosition(original.Position());
    copy.SetRotation(original.Rotation());
    copy.SetLocalScale(1.0f);
    copy.SetActive(true);
}

}

void MergeAnimationView::Describe(Fields& fields)
{
    fields.Add("copyHolder", _copyHolder);
    fields.Add("shakes", _shakes);
    fields.Add("hit", _hit);
    fields.Add("spark", _spark);
    fields.Add("reveal", _reveal);
    fields.Add("claimButton", _claimButton);
    fields.Add("resultPanel", _resultPanel);
}

void MergeAnimationView::OnCreate()
{
    _claimButton->OnClick.Subscribe(this, &MergeAnimationView::HandleClaimClick);
}

void MergeAnimationView::OnDisable()
{
    _timeline.Kill();
}

void MergeAnimationView::Init(Ref<MergeAnimationViewModel> viewModel, IReactivePropertyObserver& observer,
    const EquipmentItemView& selectedView, const EquipmentItemView& resultView,
    std::span<const Handle<MergeIngredientSlotView>> ingredientSlotViews, SceneObject& paperBlock,
    CanvasGroup& paperCanvasGroup)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _paperBlock = paperBlock;
    _paperCanvasGroup = paperCanvasGroup;
    _resultPanel->Init(_viewModel->ResultViewModel(), observer);

    // The later a copy is made, the higher it is drawn: the ingredients fly over the piece.
    if (!_resultCopy) {
        // Made on the first Init only and ahead of the ingredient copies, so the drawing order
        // also holds in later runs.
        _resultCopy = CopyOf(resultView);
        _selectedCopy = CopyOf(selectedView);
    }
    const auto& ingredients = _viewModel->Ingredients();
    const std::size_t shown = std::min(ingredients.size(), ingredientSlotViews.size());
    // Only the missing copies are made: with 2 from an earlier merge and 4 ingredients now, slots
    // 2 and 3 are copied.
    while (_ingredientCopies.size() < shown) {
        _ingredientCopies.push_back(CopyOf(*ingredientSlotViews[_ingredientCopies.size()]));
    }
    for (std::size_t index = 0; index < _ingredientCopies.size(); ++index) {
        SceneObject& copy = _ingredientCopies[index]->Host();
        // Copies left over from a larger merge stay off, and StartAnimation passes over inactive
        // ones.
        copy.SetActive(false);
        if (index < shown) {
            PlaceOver(copy, ingredientSlotViews[index]->Host());
            _ingredientCopies[index]->Init(ingredients[index], observer, true, true, false);
        }
    }
    PlaceOver(_selectedCopy->Host(), selectedView.Host());
    _selectedCopy->Init(_viewModel->Selected(), observer, false);
    PlaceOver(_resultCopy->Host(), resultView.Host());
    _resultCopy->Init(_viewModel->Result(), observer, false);

    _spark.Hide();
    _reveal.Hide();
    _hit.Hide();
    for (const MergeEffect& shake : _shakes) {
        shake.Hide();
    }
    // This comes last, because building the timeline reads which copies are active and where they
    // stand.
    StartAnimation();
}

template <class View>
Handle<View> MergeAnimationView::CopyOf(const View& original) const
{
    SceneObject& copy = original.Host().Clone(_copyHolder.Get());
    // Anchored to nothing of its own, so that it stays wherever it is put.
    auto& rect = copy.Get<RectTransform>();
    const Vec2 size = original.Host().template Get<RectTransform>().Size();
    rect.SetAnchors(Vec2(0.0f), Vec2(0.0f));
    rect.SetPivot(Vec2(0.5f));
    // With both anchors on one point the size delta is the whole size, so the copy gets the
    // measured size of the original.
    rect.SetSizeDelta(size);
    return copy.Get<View>();
}

void MergeAnimationView::StartAnimation()
{
    _claimButton->Host().SetActive(false);
    // Hidden, but in place, so that the piece can fly to its cell.
    _resultPanel->GetCanvasGroup().SetOpacity(0.0f);
    // Stops an earlier run first, so that its callbacks don't act on copies that are in use again.
    _timeline.Kill();
    _timeline = Tweens::Sequence(this);
    for (std::size_t index = 0; index < _ingredientCopies.size() && index < _shakes.size(); ++index) {
        if (_ingredientCopies[index]->Host().IsActive()) {
            // The ingredients start at 0, 0.15 and 0.3 seconds. Each takes 0.4 to shake, 0.25 to
            // fly and 0.2 for the swelling, so with three of them the last is done at 1.15, and
            // the transformation follows.
            _timeline.Insert(static_cast<float>(index) * IngredientStagger, FeedIngredient(index));
        }
    }
    AppendTransformation();
    _timeline.AppendCallback([this] { Reveal(); });
}

Tween MergeAnimationView::FeedIngredient(std::size_t index)
{
    SceneObject& copy = _ingredientCopies[index]->Host();
    SceneObject& target = _selectedCopy->Host();
    const Vec3 tilt{0.0f, 0.0f, -static_cast<float>(Random::Range(15, 30))};
    // The target's position is read now, not when the flight starts, so the selected piece must
    // already be in place and stay there until the last ingredient has landed. The tilt takes up
    // the first half of the flight.
    return Tweens::Sequence(this)
        .AppendCallback([this, index, &copy] { _shakes[index].PlayAt(copy); })
        .Append(
            Tweens::Shake(this, Tweens::LocalPositionOf(copy), Vec2(5.0f), 0.4f, {.vibrato = 20, .fadesOut = false}))
        .Append(Tweens::Rotate(this, copy, tilt, 0.125f).Eased(Ease::InOutSine))
        .Join(Tweens::Move(this, copy, target.Position(), 0.25f).Eased(Ease::InQuint))
        .AppendCallback([this, index, &copy, &target] {
            copy.SetActive(false);
            _hit.PlayAt(target);
            VarnekAudio::StopAll(_shakes[index].sound);
        })
        .Append(Swell(target, 0.1f));
}

void MergeAnimationView::AppendTransformation()
{
    SceneObject& selected = _selectedCopy->Host();
    SceneObject& result = _resultCopy->Host();
    // The piece draws back downwards, pauses and shoots to the result's place, where it is
    // switched off as the result swells, so that one seems to turn into the other. The paper fades
    // while the result travels on to the panel's cell.
    _timeline
        .Append(Tweens::MoveLocal(this, selected, {0.0f, -WindUpDistance, 0.0f}, 0.2f).Relative().Eased(Ease::OutSine))
        .AppendInterval(0.1f)
        .Append(Tweens::Move(this, selected, result.Position(), 0.15f).Eased(Ease::InExpo))
        .AppendCallback([&selected] { selected.SetActive(false); })
        .Append(Swell(result, 0.05f))
        .Append(Tweens::Move(this, result, _resultPanel->ResultCell().Host().Position(), 0.35f).Eased(Ease::InOutSine))
        .Join(Tweens::Fade(this, _paperCanvasGroup, 0.0f, 0.15f))
        .Append(Tweens::Scale(this, result, 1.2f, 0.15f))
        .AppendCallback([this, &result] {
            _spark.PlayAt(result);
            _reveal.PlayAt(result);
            for (const MergeEffect& shake : _shakes) {
                VarnekAudio::StopAll(shake.sound);
            }
        })
        .Append(Tweens::Scale(this, result, 1.0f, 0.15f))
        .AppendInterval(0.2f);
}

Tween MergeAnimationView::Swell(SceneObject& cell, float seconds)
{
    // The time is for each half: 0.05 makes 0.1 seconds in all, and the cell ends at its normal
    // size.
    return Tweens::Sequence(this)
        .Append(Tweens::Scale(this, cell, 1.1f, seconds))
        .Append(Tweens::Scale(this, cell, 1.0f, seconds));
}

void MergeAnimationView::Reveal()
{
    if (!_paperCanvasGroup || !_resultCopy || !_paperBlock || !_claimButton || !_resultPanel || !_viewModel) {
        return;
    }
    // The transformation faded the paper to 0. Its opacity is restored for the next time it is
    // shown, and as the block is switched off in the same call, it doesn't flash up.
    _paperCanvasGroup->SetOpacity(1.0f);
    _resultCopy->Host().SetActive(false);
    _paperBlock->SetActive(false);
    // Comes before the claim button is activated, so that a claim can't precede the finalizing.
    _viewModel->HandleFinalizeMerge();
    _claimButton->Host().SetActive(true);
    Tweens::Scale(this, _claimButton->Host(), 1.0f, RevealSeconds).From(0.0f).Eased(Ease::OutBack);
    Tweens::Fade(this, _resultPanel->GetCanvasGroup(), 1.0f, RevealSeconds);
}

void MergeAnimationView::HandleClaimClick()
{
    _resultPanel->GetCanvasGroup().SetOpacity(0.0f);
    // The local Ref holds the view model through the call, even if handling the claim leads to
    // _viewModel being cleared or replaced.
    if (const Ref<MergeAnimationViewModel> viewModel = _viewModel) {
        viewModel->HandleClaimButtonClick();
    }
}

}
