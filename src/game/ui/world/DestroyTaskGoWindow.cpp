/*
 * Shows either a bobbing arrow or a notice of the tool level that is needed. The view model
 * compares a tool's level with the required one on construction and again at each tool change. The
 * window's Init sets the arrows moving, registers the view model and lets its flag choose between
 * the arrow and the notice.
 */
#include "game/ui/world/DestroyTaskGoWindow.h"

#include "engine/animation/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/gameplay/gathering/CharacterGatheringModel.h"
#include "game/items/catalogue/ItemSettings.h"
#include "game/items/tools/GatheringTool.h"

namespace Dustreach::UI {

using namespace Gameplay;

namespace {

// The two distances have opposite signs, so the arrows first move in opposite directions.
constexpr float ArrowRise = 60.0f;
constexpr float ArrowSeconds = 1.3f;
constexpr float MiniArrowRise = -15.0f;
constexpr float MiniArrowSeconds = 1.0f;

}

// The comparison is strict: with level 3 required, a level 2 tool is too weak and a level 3 tool
// is not.
DestroyTaskGoWindowViewModel::DestroyTaskGoWindowViewModel(
    CharacterGatheringModel& gathering, const GatheringToolItemSettings& requiredTool)
    : _isToolTooWeak(gathering.GetMainTool()->Level() < requiredTool.level)
    , _levelText(fmt::format("Requires tool LVL {}", requiredTool.level))
    , _toolSprite(requiredTool.icon.Get())
{
    // The level is captured by value, so the callback doesn't depend on requiredTool once the
    // constructor has returned.
    gathering.CurrentToolChanged.Subscribe(this, [this, level = requiredTool.level](const Ref<IGatheringTool>& tool) {
        _isToolTooWeak.SetValue(tool->Level() < level);
    });
}

void DestroyTaskGoWindow::Describe(Fields& fields)
{
    WorldObjectWindow::Describe(fields);
    fields.Add("arrowRect", _arrowRect);
    fields.Add("lowLevelRect", _lowLevelRect);
    fields.Add("lowLevelText", _lowLevelText);
    fields.Add("toolImage", _toolImage);
    fields.Add("miniArrowRect", _miniArrowRect);
}

void DestroyTaskGoWindow::Init(Ref<DestroyTaskGoWindowViewModel> viewModel)
{
    Bob(*_arrowRect, ArrowRise, ArrowSeconds);
    Bob(*_miniArrowRect, MiniArrowRise, MiniArrowSeconds);
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->ToggleRequiredToolLevel(), this, [this](bool isToolTooWeak) {
        // Opposite values, so each call leaves exactly one of the two showing.
        _arrowRect->Host().SetActive(!isToolTooWeak);
        _lowLevelRect->SetActive(isToolTooWeak);
    });
    // The text and the sprite don't change during the view model's life, so they are set once and
    // not subscribed to.
    _lowLevelText->SetText(_viewModel->RequiredToolLevelText());
    _toolImage->SetSprite(_viewModel->RequiredToolSprite());
}

// Yoyo runs each loop back the way it came: with 60 and 1.3 seconds the arrow goes from 0 to 60
// and is back at 0 after 2.6 seconds.
void DestroyTaskGoWindow::Bob(RectTransform& arrow, float distance, float seconds)
{
    // From its anchor, and not from wherever an earlier use of the window left it.
    Tweens::To(this, Tweens::AnchoredPositionOf(arrow).Y(), distance, seconds)
        .From(0.0f)
        .Eased(Ease::InOutSine)
        .Loops(Tween::Forever, LoopKind::Yoyo);
}

}
