/*
 * Shows a shaft of mine levels one group at a time and moves a character on a rope to the current
 * level. StartAlienMinesViewModel compares the last seen level with the current one, picks an
 * animation type and builds a cell model for each level of the group. StartAlienMinesView redraws
 * the cells when that list changes, puts the rope where the animation begins and plays it in the
 * MoveRope coroutine. Rope positions are read from the cells, so the cells must be laid out first.
 * After a finished group MoveRope has the next one built and runs itself once more.
 */
#include "game/ui/expeditions/mines/StartAlienMinesView.h"

#include "game/ui/hud/UIFacadeModel.h"

#include "engine/animation/Ease.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "framework/screen/ScrollRectExtensions.h"
#include "game/expeditions/ExpeditionsFacadeModel.h"
#include "game/expeditions/mines/AlienMinesModel.h"
#include "game/expeditions/mines/AlienMinesSettings.h"
#include "game/flow/SceneSwitchingModel.h"
#include "game/items/InventoryModel.h"
#include "game/items/catalogue/ItemsSettings.h"
#include "game/models/IModelsHolder.h"
#include "game/models/SettingsModel.h"
#include "game/models/UIModel.h"
#include "game/ui/expeditions/LowStatWindow.h"
#include "game/ui/hud/resources/ResourcesPanelItemView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float FocusSpeed = 0.35f;
constexpr float FocusMaxDuration = 1.0f;
/// How far above the first cell of a group the character starts, and how far below the last it drops out.
constexpr float EntryHeight = 500.0f;
constexpr float DropDepth = 350.0f;
// Progress per second, not a duration: at 0.5 the drop takes two seconds.
constexpr float DropSpeed = 0.5f;
constexpr float SlideSeconds = 1.0f;

/// The remainder with the sign of the dividend, so that -1 stays -1.
int Rem(int value, int divisor)
{
    return value % divisor;
}

/// Moves a widget up or down only.
void SetY(RectTransform& rect, float y)
{
    rect.SetAnchoredPosition(Vec2(rect.AnchoredPosition().x, y));
}

AlienMinesModel& MinesOf(const IModelsHolder& models)
{
    return models.Get<ExpeditionsFacadeModel>().AlienMinesModel();
}

// Gives null when the catalogue has no such item; StartAlienMinesView::Init then leaves that
// counter alone.
Ref<ResourcesPanelItemViewModel> CounterOf(IModelsHolder& models, ItemId id)
{
    const ItemSettings* item = models.Get<SettingsModel>().Local().Items().Get(id);
    return item ? Make<ResourcesPanelItemViewModel>(*item, false, models) : nullptr;
}

}

// Built for locked cells too, whose unlocked face is merely hidden. All values are taken once
// here, so a change in power or progress shows only after the cells are rebuilt.
UnlockedAlienMinesLevelViewModel::UnlockedAlienMinesLevelViewModel(IModelsHolder& models, int levelIndex)
    : _models(models)
    , _levelIndex(levelIndex)
{
    const AlienMinesModel& mines = MinesOf(models);
    _cpRequirement = mines.CalculateRequiredCombatPower(levelIndex);
    // The general format drops trailing zeros, so 1500.0 reads "1500" and 12.5 stays "12.5".
    _combatPowerValueStr = fmt::format("{:g}", _cpRequirement);
    _levelText = fmt::format("Mine {}", levelIndex + 1);
    // With the current level at 3 and the highest played at 2, level 3 is new; once the highest
    // played is 3 it no longer is.
    _isNew = mines.HighestPlayedLevelIndex() < levelIndex && levelIndex == mines.CurrentLevelIndex();
    _isCompleted = levelIndex < mines.CurrentLevelIndex();
    const int power = models.Get<InventoryModel>().GetEquipmentManager().GetCombatStatValue(CombatStat::CombatPower);
    // Power equal to the requirement is enough: 1500 against 1500 leaves the level open.
    _isLockedByCp.SetValue(_cpRequirement > static_cast<float>(power));
    const auto& inventory = models.Get<InventoryModel>();
    for (const Ref<ExpeditionGoalSettings>& goal :
        models.Get<SettingsModel>().Local().AlienMines().Get(levelIndex).goals) {
        // Null goals and goals that yield no row are left out, so a cell may list fewer rows than
        // its settings hold.
        if (auto row = goal ? MakeExpeditionGoalViewModel(*goal, false, inventory) : nullptr) {
            _goalsViewModels.push_back(std::move(row));
        }
    }
}

void UnlockedAlienMinesLevelViewModel::HandleStartButtonClick()
{
    // Until the screen is covered the window still takes taps, and what it would open next needs the scene's models.
    if (_models.Get<SceneSwitchingModel>().IsSwitchingInProgress()) {
        return;
    }
    if (!_isLockedByCp.Value()) {
        MinesOf(_models).StartAlienMinesExpedition(_levelIndex);
        return;
    }
    // The window gets the same requirement that the lock was decided on, so both speak of one
    // number.
    _models.Get<UIModel>().ShowWindow<LowStatWindow>(
        this, ShowInHierarchyStrategy::OnTop, [this](LowStatWindow& window) {
            window.Init(Make<LowCombatPowerStatWindowViewModel>(_models.Get<InventoryModel>(),
                _models.Get<SettingsModel>(), _models.Get<UIModel>(), _models.Get<UIFacadeModel>(), _cpRequirement));
        });
}

AlienMinesLevelViewModel::AlienMinesLevelViewModel(IModelsHolder& models, int levelIndex)
    : _unlocked(Make<UnlockedAlienMinesLevelViewModel>(models, levelIndex))
{
    // With the current level at 3, levels 0 to 3 are open and level 4 is locked.
    _isLocked.SetValue(levelIndex > MinesOf(models).CurrentLevelIndex());
}

StartAlienMinesViewModel::StartAlienMinesViewModel(IModelsHolder& models, std::function<void(bool)> setInteractable)
    : _models(models)
    , _alienMinesModel(MinesOf(models))
    , _isInteractableCallback(std::move(setInteractable))
{
    const AlienMinesConfig& config = _alienMinesModel.Config();
    _max = config.maxLevels;
    // At least 1, because level indices are divided by it here and in RebuildCells.
    _levelsPerGroup = std::max(config.levelsPerGroup, 1);
    const int lastSeen = _alienMinesModel.LastSeenLevelIndex();
    const int current = _alienMinesModel.CurrentLevelIndex();
    // A last seen level of -1 counts as group 0. With 12 levels in groups of 5, last seen 11 gives
    // group 2, and the count below is min(12 - 10, 5) = 2.
    _group = std::max(lastSeen, 0) / _levelsPerGroup;
    _levelCount = std::min(_max - _levelsPerGroup * _group, _levelsPerGroup);
    _combatPowerValue =
        fmt::to_string(models.Get<InventoryModel>().GetEquipmentManager().GetCombatStatValue(CombatStat::CombatPower));
    _hasMoreLevels = current < _max;
    _poisonViewModel = CounterOf(models, ItemId::Poison);
    _crystalsViewModel = CounterOf(models, ItemId::Crystal);

    using enum StartAlienMinesAnimationType;
    // The levels are compared by their positions in a group. In groups of 5, last seen -1 and
    // current 0 give -1 and 0, hence FirstLevelInGroup; 1 and 2 give NextLevel; 4 and 5 give
    // positions 4 and 0, hence TransitionToNextGroup.
    const int seenInGroup = Rem(lastSeen, _levelsPerGroup);
    const int currentInGroup = Rem(current, _levelsPerGroup);
    // Tested first, because past the last level there is no current cell for the rope to go to.
    if (!_hasMoreLevels) {
        _animationType = NoMoreLevels;
    } else if (seenInGroup == currentInGroup && seenInGroup < _levelCount) {
        _animationType = None;
    } else if (seenInGroup < 0) {
        _animationType = FirstLevelInGroup;
    } else if (seenInGroup < currentInGroup && _levelCount > 0) {
        _animationType = NextLevel;
    } else {
        _animationType = TransitionToNextGroup;
    }
    RebuildCells();
}

void StartAlienMinesViewModel::HandleViewBeingSeen()
{
    // Only the game model is told. _lastSeenViewIndex keeps the old position until the next
    // RebuildCells, so the rope can still start from the old cell.
    _alienMinesModel.UpdateLastSeenLevel();
}

void StartAlienMinesViewModel::HandleGroupChange()
{
    // Set before the rebuild, because DrawCells reads it when the list changes: under None it
    // would light a cell at once instead of leaving that to Slide.
    _animationType = StartAlienMinesAnimationType::FirstLevelInGroup;
    RebuildCells();
}

void StartAlienMinesViewModel::RebuildCells()
{
    // With 10 levels in groups of 5 and a last seen level of 10 this gives group 2, which the
    // limit of (10 - 1) / 5 brings back to 1.
    _group = std::max(_alienMinesModel.LastSeenLevelIndex(), 0) / _levelsPerGroup;
    // With every level cleared the last group is shown full, rather than the empty one after it.
    _group = std::min(_group, std::max(_max - 1, 0) / _levelsPerGroup);
    // Comes before the list is published, since DrawCells reads the active index from here to
    // choose the lit cell.
    UpdateProgress();
    std::vector<Ref<AlienMinesLevelViewModel>> cells;
    const int count = std::min(_max - _levelsPerGroup * _group, _levelsPerGroup);
    for (int index = 0; index < count; ++index) {
        cells.push_back(Make<AlienMinesLevelViewModel>(_models, _group * _levelsPerGroup + index));
    }
    _alienMinesModels.UpdateContent(std::move(cells));
}

void StartAlienMinesViewModel::UpdateProgress()
{
    const int current = _alienMinesModel.CurrentLevelIndex();
    const int lastSeen = _alienMinesModel.LastSeenLevelIndex();
    const int currentInGroup = Rem(current, _levelsPerGroup);
    _newActiveViewIndex.SetValue(currentInGroup);
    _lastSeenViewIndex.SetValue(lastSeen >= 0 ? Rem(lastSeen, _levelsPerGroup) : -1);
    // At least 1, so that a configuration without levels does not lead to a division by zero.
    const int count = std::max(std::min(_max - _group * _levelsPerGroup, _levelsPerGroup), 1);
    // Past the last level the last group is done, though the current level counts as the first of the next.
    const int done = current >= _max ? count : std::max(currentInGroup, 0);
    // With 12 levels in groups of 5 and group 1 shown, current level 7 is position 2: the bar
    // fills to 0.4 and the text is "2/5". At current level 12 the short last group reads "2/2".
    _progressBarValue.SetValue(std::clamp(static_cast<float>(done) / static_cast<float>(count), 0.0f, 1.0f));
    _progressValue.SetValue(fmt::format("{}/{}", done, count));
}

void UnlockedAlienMinesLevelView::Describe(Fields& fields)
{
    fields.Add("newObj", _newObj);
    fields.Add("startButton", _startButton);
    fields.Add("levelLabel", _levelLabel);
    fields.Add("combatPowerLabel", _combatPowerLabel);
    fields.Optional("notEnoughCpColor", _notEnoughCpColor);
    fields.Add("cpBannedObj", _cpBannedObj);
    fields.Add("completeObj", _completeObj);
    fields.Add("completedTextObj", _completedTextObj);
    fields.Add("goalsHolder", _goalsHolder);
    fields.Add("goalViewPrototype", _goalViewPrototype);
}

// The click is followed only while the face is enabled. The component may be enabled before Init,
// hence the check for a view model.
void UnlockedAlienMinesLevelView::OnEnable()
{
    _startButton->OnClick.Subscribe(this, [this] {
        if (_viewModel) {
            _viewModel->HandleStartButtonClick();
        }
    });
}

void UnlockedAlienMinesLevelView::OnDisable()
{
    _startButton->OnClick.Unsubscribe(this);
}

void UnlockedAlienMinesLevelView::Init(
    Ref<UnlockedAlienMinesLevelViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView& scroll)
{
    // Has to precede the subscription, as ShowLockByCp reads _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsLockedByCp(), this, &UnlockedAlienMinesLevelView::ShowLockByCp);
    _completeObj->SetActive(_viewModel->IsCompleted());
    _completedTextObj->SetActive(_viewModel->IsCompleted());
    // A completed level loses its button, so it cannot be started again from this cell.
    _startButton->Host().SetActive(!_viewModel->IsCompleted());
    _levelLabel->SetText(_viewModel->LevelText());
    _combatPowerLabel->SetText(_viewModel->CombatPowerValue());
    _instantiatedGoalViews.Show(_viewModel->GoalsViewModels(), *_goalViewPrototype, *_goalsHolder,
        [](ExpeditionGoalView& view, const Ref<IExpeditionGoalViewModel>& goal) { view.Init(*goal); });
    _startButton->SetParentScrollRect(scroll);
}

// The label's colour follows the lock alone, while the other two marks also depend on the level's
// state. A completed level that needs 1500 when the player has 1200 keeps the warning colour but
// shows no ban, and a new level that is locked shows the ban instead of the "new" mark.
void UnlockedAlienMinesLevelView::ShowLockByCp(bool isLockedByCp)
{
    _combatPowerLabel->SetColor(isLockedByCp ? _notEnoughCpColor : Color(1.0f, 1.0f, 1.0f, 1.0f));
    _cpBannedObj->SetActive(isLockedByCp && !_viewModel->IsCompleted());
    _newObj->SetActive(_viewModel->IsNew() && !isLockedByCp);
}

void AlienMinesLevelView::Describe(Fields& fields)
{
    fields.Add("rectTransform", _rectTransform);
    fields.Add("lockedAlienMinesLevelView", _lockedAlienMinesLevelView);
    fields.Add("unlockedAlienMinesLevelView", _unlockedAlienMinesLevelView);
    fields.Add("lightRect", _lightRect);
    fields.Add("mask2D", _mask2D);
}

void AlienMinesLevelView::Init(
    Ref<AlienMinesLevelViewModel> viewModel, IReactivePropertyObserver& observer, ScrollView& scroll)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsLocked(), this, [this](bool isLocked) {
        _lockedAlienMinesLevelView->SetActive(isLocked);
        _unlockedAlienMinesLevelView->Host().SetActive(!isLocked);
    });
    // Bound for a locked cell as well; the subscription above only switches which face is visible.
    _unlockedAlienMinesLevelView->Init(_viewModel->Unlocked(), observer, scroll);
}

void AlienMinesLevelView::SetMaskEnabled(bool isEnabled)
{
    _mask2D->SetEnabled(isEnabled);
}

void RopeView::Describe(Fields& fields)
{
    fields.Add("rope", _rope);
    fields.Add("character", _character);
}

void RopeView::OnCreate()
{
    // Position adds this to the length, because a rope hung higher has to be that much longer to
    // reach the same y.
    _initialRopeOffset = _rope->AnchoredPosition().y;
}

void RopeView::Position(float y)
{
    // With an initial offset of 20, y = -300 gives 300 + 20 + 100 = 420. Above the top, say at y =
    // 350, the depth counts as 0 and the length stays 120, while the character still goes to 350.
    _rope->SetSize(AxisY, std::max(-y, 0.0f) + _initialRopeOffset + ExtraRopeLengthToReachCharacter);
    SetY(*_character, y);
}

void StartAlienMinesView::Describe(Fields& fields)
{
    fields.Add("alienMinesLevelViewPrototype", _alienMinesLevelViewPrototype);
    fields.Add("combatPowerLevel", _combatPowerLevel);
    fields.Add("progressValue", _progressValue);
    fields.Add("scrollRect", _scrollRect);
    fields.Add("alienMinesHolder", _alienMinesHolder);
    fields.Add("progressFiller", _progressFiller);
    fields.Add("ropeView", _ropeView);
    fields.Add("exitBack", _exitBack);
    fields.Add("exitFront", _exitFront);
    fields.Add("poisonView", _poisonView);
    fields.Add("crystalsView", _crystalsView);
}

void StartAlienMinesView::Init(Ref<StartAlienMinesViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // Stored before the subscriptions because DrawCells passes it to each cell. Later list changes
    // use it again, so the observer must stay alive as long as they can arrive.
    _reactivePropertyObserver = &observer;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(
        _viewModel->ProgressBarValue(), this, [this](float fill) { _progressFiller->SetFillAmount(fill); });
    observer.Subscribe(
        _viewModel->ProgressValue(), this, [this](const std::string& text) { _progressValue->SetText(text); });
    observer.Subscribe(_viewModel->AlienMinesViewModels(), this, &StartAlienMinesView::DrawCells);
    if (_viewModel->PoisonViewModel()) {
        _poisonView->Init(_viewModel->PoisonViewModel(), observer);
    }
    if (_viewModel->CrystalsViewModel()) {
        _crystalsView->Init(_viewModel->CrystalsViewModel(), observer);
    }
    _combatPowerLevel->SetText(_viewModel->CombatPowerValue());
    // Init and activation may come in either order: an active view is placed here, an inactive one
    // by OnEnable once it has a view model.
    if (Host().IsActiveInHierarchy()) {
        PlaceInitially();
    }
}

void StartAlienMinesView::OnEnable()
{
    if (_viewModel) {
        PlaceInitially();
    }
}

void StartAlienMinesView::OnDisable()
{
    _ropeRoutine.Stop();
}

void StartAlienMinesView::DrawCells(const IReactiveListProperty<Ref<AlienMinesLevelViewModel>>& cells)
{
    _instantiatedAlienMineViews.Show(cells.Values(), *_alienMinesLevelViewPrototype, *_alienMinesHolder,
        [this](AlienMinesLevelView& cell, const Ref<AlienMinesLevelViewModel>& viewModel) {
            cell.Init(viewModel, *_reactivePropertyObserver, *_scrollRect);
            // The mask is off at rest; Slide turns it on while the light is away from its resting
            // place.
            cell.SetMaskEnabled(false);
        });
    // New cells go to the end of the shaft; the rope and the lip of the exit hang in front of them.
    _exitBack->Host().SetAsFirstSibling();
    _ropeView->Host().SetAsLastSibling();
    _exitFront->Host().SetAsLastSibling();
    // Only under None is a cell lit right away. Where the rope still has to travel, Slide lights
    // its target itself. A y of 0 is the light's resting place in the cell.
    for (int index = 0; index < CellCount(); ++index) {
        const bool isLit = _viewModel->AnimationTypeType() == StartAlienMinesAnimationType::None
            && index == _viewModel->NewActiveViewIndex().Value();
        Cell(index).LightRect().Host().SetActive(isLit);
        SetY(Cell(index).LightRect(), 0.0f);
    }
    // The new cells need their final positions before RopePointOf measures them.
    _alienMinesHolder->Get<RectTransform>().RebuildLayout();
}

int StartAlienMinesView::CellCount() const
{
    return _viewModel ? _viewModel->AlienMinesViewModels().Count() : 0;
}

AlienMinesLevelView& StartAlienMinesView::Cell(int index) const
{
    return *_instantiatedAlienMineViews.Views().at(static_cast<std::size_t>(index));
}

float StartAlienMinesView::RopePointOf(int cell) const
{
    const RectTransform& rect = Cell(cell).Rect();
    // Yields the cell's centre whatever its pivot is. With the pivot at the top (1), y = -400 and
    // a height of 300 it is -400 + (0.5 - 1) * 300 = -550; with a pivot of 0.5 the anchored y is
    // already the centre.
    return rect.AnchoredPosition().y + (0.5f - rect.Pivot().y) * rect.Height();
}

// Needs at least one cell, as the last index would otherwise be -1; both callers return early when
// there are none.
void StartAlienMinesView::PlaceExit()
{
    // Below the last cell, where the rope goes out of the shaft.
    const int last = CellCount() - 1;
    // A centre of -550 and a height of 300 put the exit at -700.
    const float bottom = RopePointOf(last) - Cell(last).Rect().Height() * 0.5f;
    for (RectTransform* exit : {_exitBack.Get(), _exitFront.Get()}) {
        SetY(*exit, bottom);
    }
}

// Sets the starting pose without playing anything. Each case gives the same y at which MoveRope or
// Slide begins, so the character does not jump when the animation starts; a change to one needs
// the same change in the other.
void StartAlienMinesView::PlaceInitially()
{
    _alienMinesHolder->Get<RectTransform>().RebuildLayout();
    const int cells = CellCount();
    if (cells == 0) {
        return;
    }
    PlaceExit();
    using enum StartAlienMinesAnimationType;
    switch (_viewModel->AnimationTypeType()) {
    case None: _ropeView->Position(RopePointOf(std::min(_viewModel->NewActiveViewIndex().Value(), cells - 1))); break;
    case FirstLevelInGroup: _ropeView->Position(RopePointOf(0) + EntryHeight); break;
    case NextLevel:
        _ropeView->Position(RopePointOf(std::clamp(_viewModel->LastSeenViewIndex().Value(), 0, cells - 1)));
        break;
    case TransitionToNextGroup:
    case NoMoreLevels: _ropeView->Position(RopePointOf(cells - 1)); break;
    }
}

void StartAlienMinesView::PlayInitialAnimation()
{
    // An earlier run is stopped first, so that two routines do not pull the same rope.
    _ropeRoutine.Stop();
    _ropeRoutine = StartRoutine(this, MoveRope());
    // Has to be done before the drop in MoveRope ends, because HandleGroupChange takes the next
    // group from the last seen level.
    _viewModel->HandleViewBeingSeen();
}

Tween StartAlienMinesView::CentreOn(int cell)
{
    return FocusOnItemAsync(*_scrollRect, Cell(cell).Rect(), FocusSpeed, FocusMaxDuration, false);
}

Routine StartAlienMinesView::MoveRope()
{
    const int active = _viewModel->NewActiveViewIndex().Value();
    const int seen = _viewModel->LastSeenViewIndex().Value();
    // The cells are counted and measured after this wait, so that changes made during the rest of
    // the frame are taken in.
    co_await EndOfFrame();
    const int cells = CellCount();
    if (cells == 0) {
        co_return;
    }
    PlaceExit();
    using enum StartAlienMinesAnimationType;
    switch (_viewModel->AnimationTypeType()) {
    case None: {
        const int cell = std::min(active, cells - 1);
        _ropeView->Position(RopePointOf(cell));
        SetY(Cell(cell).LightRect(), 0.0f);
        Cell(cell).LightRect().Host().SetActive(true);
        co_await CentreOn(cell);
        break;
    }
    // With the first cell's centre at -150 the character starts at -150 + 500 = 350, above the top
    // of the shaft.
    case FirstLevelInGroup: co_await Slide(RopePointOf(0) + EntryHeight, std::clamp(active, 0, cells - 1)); break;
    case NextLevel:
        co_await Slide(RopePointOf(std::clamp(seen, 0, cells - 1)), std::clamp(active, 0, cells - 1));
        break;
    case TransitionToNextGroup: {
        // Input stays held through the drop, the change of cells and the inner run, until
        // HandleAnimationEnd below.
        _viewModel->HandleAnimationStart();
        const float top = RopePointOf(cells - 1);
        _ropeView->Position(top);
        co_await CentreOn(cells - 1);
        for (float progress = 0.0f; progress < 1.0f;) {
            progress = std::min(progress + Time::UnscaledDelta() * DropSpeed, 1.0f);
            // The drop starts gently and speeds up: halfway through, after one second, InSine
            // gives about 0.29, which is some 103 of the 350 units.
            _ropeView->Position(top - DropDepth * Evaluate(Ease::InSine, progress));
            co_await NextFrame();
        }
        // The cells are replaced only once the character has dropped out below them. The list is
        // then scrolled up, because the next group is entered from its top.
        _viewModel->HandleGroupChange();
        co_await NextFrame();
        _scrollRect->ScrollToTop();
        // The type is FirstLevelInGroup by now, so the inner run takes the Slide branch and does
        // not come back here.
        co_await MoveRope();
        _viewModel->HandleAnimationEnd();
        break;
    }
    case NoMoreLevels:
        _ropeView->Position(RopePointOf(cells - 1));
        co_await CentreOn(cells - 1);
        break;
    }
}

Routine StartAlienMinesView::Slide(float from, int cell)
{
    // This reference is held over many frames, so the cells must not be replaced before the slide
    // ends.
    AlienMinesLevelView& target = Cell(cell);
    target.SetMaskEnabled(true);
    _ropeView->Position(from);
    const float to = RopePointOf(cell);
    // The light's y is relative to its cell, the rope's to the shaft. Going from -150 to -450, the
    // light starts at 300 and comes down with the rope to 0.
    SetY(target.LightRect(), from - to);
    target.LightRect().Host().SetActive(true);
    // Not awaited, so the list scrolls while the rope moves.
    CentreOn(cell);
    for (float progress = 0.0f; progress < 1.0f;) {
        co_await NextFrame();
        // Capped at 1, so a long frame cannot carry the rope beyond the end of the curve.
        progress = std::min(progress + Time::UnscaledDelta() / SlideSeconds, 1.0f);
        // OutBack rises above 1 before it settles, and std::lerp extrapolates there, so the
        // character swings a little past the target and returns to it.
        const float y = std::lerp(from, to, Evaluate(Ease::OutBack, progress));
        _ropeView->Position(y);
        SetY(target.LightRect(), y - to);
    }
    target.SetMaskEnabled(false);
}

}
