/*
 * Shows the rewards one after another and waits for a tap. `Init` binds the view model, fills the
 * cells and then builds the animation, which needs the cells to exist. The tap notes where the
 * cells are, hides the window and starts the flights. `_shownCount` ties these steps together,
 * since the list of cells may hold spare ones.
 */
#include "game/ui/common/RewardsWindow.h"

#include "audio/SoundEffect.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float LinesSeconds = 0.28f;
constexpr float PopSeconds = 0.14f;
/// From the start of one cell's pop to the start of the next.
constexpr float Stagger = PopSeconds / 3.0f;
constexpr float HintSeconds = 0.6f;
constexpr float DimmestHint = 0.5f;

}

void RewardsWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("leftHeaderLine", _leftHeaderLine);
    fields.Add("rightHeaderLine", _rightHeaderLine);
    fields.Add("centerHeaderText", _centerHeaderText);
    fields.Add("tapToContinueCanvasGroup", _tapToContinueCanvasGroup);
    fields.Add("lootGrid", _lootGrid);
    fields.Add("inventoryItemViewTemplate", _inventoryItemViewTemplate);
    fields.Add("tapToContinueButton", _tapToContinueButton);
    fields.Optional("itemAppearSound", _itemAppearSound);
    fields.Optional("defaultItemScale", _defaultItemScale);
}

void RewardsWindow::OnCreate()
{
    UIEntity::OnCreate();
    _tapToContinueButton->OnClick.Subscribe(this, &RewardsWindow::OnTapToContinuePressed);
}

void RewardsWindow::OnDisable()
{
    UIEntity::OnDisable();
    // Completing puts the cells and lines at their full size rather than leaving them half grown.
    // The blink is killed second, in case completing the sequence has just started it.
    _appearingSequence.CompleteAndKill();
    _hintBlink.Kill();
}

void RewardsWindow::Init(Ref<RewardsWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The window can be bound again, and each showing accepts one tap.
    _wasTapped = false;
    RedrawPreviewItemViews();
    AnimateInitializedItems();
}

void RewardsWindow::RedrawPreviewItemViews()
{
    const ItemCellList& previews = _viewModel->ItemPreviews();
    _shownCount = previews.size();
    _cells.Show(previews, *_inventoryItemViewTemplate, *_lootGrid,
        [this](InventoryItemView& cell, const Ref<IInventoryItemViewModel>& preview) {
            // Cells here are not interactive: a tap is meant for the window.
            cell.Init(preview, *this, false);
        });
}

void RewardsWindow::AnimateInitializedItems()
{
    const auto widen = [this](SceneObject& line) {
        return Tweens::To(this, Tweens::ScaleOf(line).X(), 1.0f, LinesSeconds).From(0.0f).Eased(Ease::InCirc);
    };
    // Stops an earlier showing, including its endless blink, before the same widgets are animated
    // anew.
    _appearingSequence.Kill();
    _hintBlink.Kill();
    _appearingSequence =
        Tweens::Sequence(this)
            .Append(widen(*_leftHeaderLine))
            .Join(widen(*_rightHeaderLine))
            .Append(Tweens::Scale(this, _centerHeaderText, 1.0f, PopSeconds).From(0.0f).Eased(Ease::OutBack))
            .AppendInterval(-Stagger);
    for (std::size_t index = 0; index < _shownCount; ++index) {
        // The step back makes the pops overlap. With `PopSeconds` at 0.14, `Stagger` is about
        // 0.047: the lines end at 0.28 and the header at 0.42, so the first cell starts at about
        // 0.373, the second at 0.42 and the third at 0.467.
        _appearingSequence.AppendInterval(index == 0 ? 0.0f : Stagger - PopSeconds)
            .Append(PopIn(_cells.Views()[index]->Host()));
    }
    _appearingSequence.Append(Tweens::Fade(this, _tapToContinueCanvasGroup, 1.0f, HintSeconds).From(0.0f))
        .OnComplete([this] {
            // Started apart from the sequence, because a loop without end inside it would keep it
            // from completing.
            _hintBlink = Tweens::Fade(this, _tapToContinueCanvasGroup, DimmestHint, HintSeconds)
                             .Loops(Tween::Forever, LoopKind::Yoyo);
        });
}

Tween RewardsWindow::PopIn(SceneObject& cell)
{
    return Tweens::Scale(this, cell, _defaultItemScale, PopSeconds).From(0.0f).Eased(Ease::OutBack).OnStart([this] {
        // A pop that starts while the window is inactive makes no sound.
        if (IsActiveAndEnabled()) {
            VarnekAudio::Play(_itemAppearSound);
        }
    });
}

// Only the first tap after `Init` gets through, as `exchange` returns the old flag while setting
// it. A tap without a view model leaves the flag alone.
void RewardsWindow::OnTapToContinuePressed()
{
    // A second tap, while the window fades, would send everything flying again.
    if (!_viewModel || std::exchange(_wasTapped, true)) {
        return;
    }
    // Measured before the window is told to hide, while the cells still stand where the player
    // sees them.
    std::vector<Vec3> origins;
    for (std::size_t index = 0; index < _shownCount; ++index) {
        origins.push_back(_cells.Views()[index]->GetRectTransform().WorldCenter());
    }
    _viewModel->HandleTapToContinue();
    _viewModel->FlyItem(origins);
}

}
