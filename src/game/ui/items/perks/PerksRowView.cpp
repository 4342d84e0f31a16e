/*
 * Draws one row of the perk tree: a line and icon per tier, and the water that shows how far the
 * primary perks have got. Init binds a row to a view model, and the WaterLevel subscription then
 * leads to RedrawWaterLevel, which sets the water at once or animates it. After a primary unlock
 * two rows move in turn: the old mark row fills to the top and raises
 * FirstPartOfWaterAnimationEnded, then the row above pours up to its middle. The rows coordinate
 * through the shared TreeState, so its count of running first parts must stay exact.
 */
#include "game/ui/items/perks/PerksRowView.h"

#include "engine/animation/Tweens.h"
#include "engine/core/PerRun.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

// One step of the pour. The first part takes three steps, 0.45 s, when there are side decorations,
// but announces its end after two, at 0.30 s; the second part takes two more, so a full hand-over
// ends at about 0.60 s.
constexpr float StepSeconds = 0.15f;

/// What every row and icon of the tree shares.
struct TreeState {
    Event<RectTransform&> becameInvisible;
    Event<> firstPartOfWaterAnimationEnded;
    /// First parts that have yet to reach the top of their row. A mark row waits for one only while there is one:
    /// with the row below out of sight, it pours at once.
    int firstPartsUnderWay = 0;
};

TreeState& Tree()
{
    return PerRun<TreeState>::Get();
}

}

Event<RectTransform&>& PerkItemView::BecameInvisible()
{
    return Tree().becameInvisible;
}

void PerkItemView::Describe(Fields& fields)
{
    fields.Add("root", _root);
    fields.Add("perkInfoButton", _perkInfoButton);
    fields.Add("perkImage", _perkImage);
    fields.Add("backgroundImage", _backgroundImage);
    fields.Add("activeBackgroundSprite", _activeBackgroundSprite);
    fields.Add("inactiveBackgroundSprite", _inactiveBackgroundSprite);
    fields.Add("checkmark", _checkmark);
    fields.Add("exclamationSign", _exclamationSign);
}

void PerkItemView::Init(
    Ref<PerkItemViewModel> viewModel, const Handle<ScrollView>& scrollRect, IReactivePropertyObserver& observer)
{
    // Fills _viewModel, which the subscriptions below dereference, so it has to come first.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(
        _viewModel->PerkSprite(), this, [this](const Asset<Sprite>& sprite) { _perkImage->SetSprite(sprite); });
    observer.Subscribe(_viewModel->IsUnlocked(), this, [this](bool isUnlocked) {
        _checkmark->SetActive(isUnlocked);
        _backgroundImage->SetSprite(isUnlocked ? _activeBackgroundSprite : _inactiveBackgroundSprite);
    });
    observer.Subscribe(
        _viewModel->ShowExclamationSign(), this, [this](bool isShown) { _exclamationSign->SetActive(isShown); });
    _perkInfoButton->SetParentScrollRect(scrollRect);
}

void PerkItemView::OnEnable()
{
    _perkInfoButton->OnClick.Subscribe(this, [this] {
        // The button is live from OnEnable on, which can come before Init has set a view model.
        if (_viewModel) {
            _viewModel->HandlePerkInfoButtonClick(*_root);
        }
    });
}

void PerkItemView::OnDisable()
{
    _perkInfoButton->OnClick.Unsubscribe(this);
}

void PerksRowPathView::Describe(Fields& fields)
{
    fields.Add("perkView", _perkView);
    fields.Add("progressImage", _progressImage);
    fields.Add("progressBackgroundImage", _progressBackgroundImage);
}

void PerksRowPathView::Init(
    Ref<PerksRowPathViewModel> viewModel, const Handle<ScrollView>& scrollRect, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(
        _viewModel->Progress(), this, [this](float progress) { _progressImage->SetFillAmount(progress); });
    const Ref<PerkItemViewModel>& perk = _viewModel->PerkViewModel();
    // A tier without a perk on this level still draws its line; only the icon is hidden and left
    // unbound.
    _perkView->Host().SetActive(static_cast<bool>(perk));
    _progressBackgroundImage->SetFillAmount(_viewModel->ProgressBackground());
    if (perk) {
        _perkView->Init(perk, scrollRect, observer);
    }
}

void PerksRowPathView::NotifyInvisible()
{
    if (_perkView->Host().IsActive()) {
        _perkView->NotifyInvisible();
    }
}

void PerksRowView::PathTierPair::Describe(Fields& fields)
{
    fields.Add("tier", Tier);
    fields.Add("perkView", PerkView);
}

Event<>& PerksRowView::FirstPartOfWaterAnimationEnded()
{
    return Tree().firstPartOfWaterAnimationEnded;
}

void PerksRowView::Describe(Fields& fields)
{
    fields.Add("paths", _paths);
    fields.Add("water", _water);
    fields.Add("mark", _mark);
    fields.Add("progressRoot", _progressRoot);
    fields.Optional("topDecoration", _topDecoration);
    fields.Optional("bottomDecoration", _bottomDecoration);
    fields.Optional("sideDecorations", _sideDecorations);
    fields.Add("progressValue", _progressValue);
}

void PerksRowView::Init(
    Ref<PerksRowViewModel> viewModel, const Handle<ScrollView>& scrollRect, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // A row bound anew shows its level at once, whatever the last one was pouring.
    KillWaterAnimation();
    observer.Subscribe(_viewModel->WaterLevel(), this, &PerksRowView::RedrawWaterLevel);

    _progressRoot->SetActive(_viewModel->IsProgressVisible());
    if (_topDecoration) {
        _topDecoration->SetActive(_viewModel->ShowTopDecoration());
    }
    if (_bottomDecoration) {
        _bottomDecoration->SetActive(_viewModel->ShowBottomDecoration());
    }
    _progressValue->SetText(_viewModel->ProgressValue());

    // A reused row may still show lines of its last level, so all are hidden before the ones with
    // a view model are shown.
    for (const PathTierPair& path : _paths) {
        path.PerkView->Host().SetActive(false);
    }
    for (const Ref<PerksRowPathViewModel>& pathViewModel : _viewModel->PathViewModels()) {
        if (PerksRowPathView* path = GetPathViewByTier(pathViewModel->PerkTier())) {
            path->Init(pathViewModel, scrollRect, observer);
            path->Host().SetActive(true);
        }
    }
}

// Returns null after logging when no pair has the tier; Init then skips that line and still binds
// the others.
PerksRowPathView* PerksRowView::GetPathViewByTier(PerkTierType tier) const
{
    const auto found = std::ranges::find(_paths, tier, &PathTierPair::Tier);
    if (found == _paths.end()) {
        Log::Error("PerksRowView.GetPerkViewByTier(): perk view of tier {0} not found.", EnumName(tier));
        return nullptr;
    }
    return found->PerkView.Get();
}

void PerksRowView::OnDisable()
{
    // Runs before the kill below, as it needs the animation still active to know that the water
    // must jump to its final level. The later kill covers a tween that was active but not playing.
    HandleBecameInvisible();
    FirstPartOfWaterAnimationEnded().Unsubscribe(this);
    KillWaterAnimation();
}

void PerksRowView::HandleBecameInvisible()
{
    if (_viewModel && _waterAnimation.IsActive() && _waterAnimation.IsPlaying()) {
        KillWaterAnimation();
        SetupWaterInstantly(_viewModel->WaterLevel().Value());
    }
    for (const PathTierPair& path : _paths) {
        path.PerkView->NotifyInvisible();
    }
}

// Stops the tween and takes this row out of the shared count. The flag is cleared in the same
// step, so the count drops once per first part, whether the tween's callback or a kill gets there
// first.
void PerksRowView::KillWaterAnimation()
{
    _waterAnimation.Kill();
    if (std::exchange(_isFirstPartUnderWay, false)) {
        --Tree().firstPartsUnderWay;
    }
}

void PerksRowView::RedrawWaterLevel(float level)
{
    _water->Host().SetActive(level > 0.0f);
    if (level <= 0.0f) {
        return;
    }
    if (_viewModel->AnimateWaterLevel()) {
        StartWaterAnimation(level);
    } else {
        SetupWaterInstantly(level);
    }
}

bool PerksRowView::IsWaterMark() const
{
    // An exact float comparison works because ComputeWaterLevel returns the MarkLevel constant
    // itself, not a computed value.
    return _viewModel && _viewModel->WaterLevel().Value() == PerksRowViewModel::MarkLevel;
}

Vec2 PerksRowView::GetWaterSizeDelta(float level) const
{
    // The width is kept; level 0.5 gives a height of 150 and level 1 gives 300.
    return {_water->Size().x, level * Height};
}

void PerksRowView::SetupWaterInstantly(float level)
{
    const bool isMark = IsWaterMark();
    // A killed tween can leave the mark faded or scaled, so opacity and scale are reset even when
    // the mark is then hidden.
    _mark->SetOpacity(1.0f);
    _mark->Host().SetActive(isMark);
    _mark->Host().SetLocalScale(1.0f);
    if (_sideDecorations) {
        _sideDecorations->SetOpacity(1.0f);
        _sideDecorations->Host().SetActive(!isMark);
    }
    _water->SetSize(AxisY, GetWaterSizeDelta(level).y);
}

// Unlocking primary level 4 moves row 3 from 0.5 to 1 and row 4 from 0 to 0.5. Row 3 is no longer
// a mark row, so it plays the first part; row 4 is one now, and waits if row 3 has already raised
// the count. That relies on the lower row being told first; PerksWindowViewModel builds the rows
// from level 0 up. Row 0 never waits, having no row below.
void PerksRowView::StartWaterAnimation(float level)
{
    if (!IsWaterMark()) {
        PlayFirstPartOfWaterAnimation(level);
    } else if (_viewModel->ShowBottomDecoration() || Tree().firstPartsUnderWay == 0) {
        PlaySecondPartOfWaterAnimation();
    } else {
        // Dropping an earlier subscription first keeps the row from being subscribed twice if it
        // is told to wait again.
        FirstPartOfWaterAnimationEnded().Unsubscribe(this);
        FirstPartOfWaterAnimationEnded().Subscribe(this, &PerksRowView::PlaySecondPartOfWaterAnimation);
        // This row fills after the row below it; till then its mark and bubbles wait unseen at its foot.
        _water->SetSize(AxisY, 0.0f);
        _mark->SetOpacity(0.0f);
        if (_sideDecorations) {
            _sideDecorations->Host().SetActive(false);
        }
    }
}

void PerksRowView::PlayFirstPartOfWaterAnimation(float level)
{
    // Killed before the count goes up, so a row that restarts its pour counts once, not twice.
    KillWaterAnimation();
    _isFirstPartUnderWay = true;
    ++Tree().firstPartsUnderWay;
    _mark->Host().SetActive(true);
    _waterAnimation = Tweens::Sequence(this).Insert(0.0f, Tweens::Fade(this, _mark, 0.0f, StepSeconds));
    if (_sideDecorations) {
        _waterAnimation.Insert(0.0f, Tweens::Fade(this, _sideDecorations, 0.0f, StepSeconds));
    }
    _waterAnimation.InsertCallback(StepSeconds, [this] { _mark->Host().SetActive(false); })
        .Insert(StepSeconds,
            Tweens::To(this, Tweens::SizeOf(_water).Y(), GetWaterSizeDelta(level).y, StepSeconds).Eased(Ease::Linear))
        .InsertCallback(2.0f * StepSeconds, [this] {
            if (_sideDecorations) {
                _sideDecorations->Host().SetActive(true);
            }
            // The count drops before the event is raised, so a listener that looks at it no longer
            // sees this pour as running.
            if (std::exchange(_isFirstPartUnderWay, false)) {
                --Tree().firstPartsUnderWay;
            }
            FirstPartOfWaterAnimationEnded().Raise();
        });
    if (_sideDecorations) {
        _waterAnimation.Insert(2.0f * StepSeconds, Tweens::Fade(this, _sideDecorations, 1.0f, StepSeconds));
    }
}

void PerksRowView::PlaySecondPartOfWaterAnimation()
{
    // Unsubscribed before the early return, so one wait ends with one event, whatever follows.
    FirstPartOfWaterAnimationEnded().Unsubscribe(this);
    if (!_viewModel || !_water || !_mark) {
        return;
    }
    KillWaterAnimation();
    _mark->Host().SetActive(true);
    if (_sideDecorations) {
        _sideDecorations->Host().SetActive(false);
    }
    _water->SetSize(AxisY, 0.0f);
    _mark->SetOpacity(0.0f);
    _waterAnimation = Tweens::Sequence(this)
                          .Append(Tweens::To(this, Tweens::SizeOf(_water).Y(),
                              GetWaterSizeDelta(_viewModel->WaterLevel().Value()).y, StepSeconds)
                                      .Eased(Ease::Linear))
                          .Append(Tweens::Fade(this, _mark, 1.0f, StepSeconds))
                          .Join(Tweens::Punch(this, Tweens::ScaleOf(_mark->Host()), 0.5f, StepSeconds, 1, 0.1f));
}

}
