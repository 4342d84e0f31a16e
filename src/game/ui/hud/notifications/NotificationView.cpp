/*
 * Slides a notification in from the left, holds it and slides it out again, 2.8 seconds in all,
 * keeping one animation at a time. The view model's visibility starts the cycle; when it turns
 * false the view is hidden at once, without a slide.
 */
#include "game/ui/hud/notifications/NotificationView.h"

#include "audio/Sounds.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr float SlideSeconds = 0.4f;
constexpr float StaySeconds = 2.0f;

}

void NotificationView::Describe(Fields& fields)
{
    fields.Add("root", _root);
    fields.Add("canvasGroup", _canvasGroup);
    fields.Add("showButton", _showButton);
    fields.Add("icon", _icon);
    fields.Add("label", _label);
}

void NotificationView::OnCreate()
{
    // Reads _viewModel at the moment of the click, so Init must have run by then.
    _showButton->OnClick.Subscribe(this, [this] { _viewModel->HandleShowButtonClick(); });
}

void NotificationView::Init(Ref<NotificationViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsVisible(), this, [this](bool isVisible) { isVisible ? SlideIn() : Remove(); });
}

void NotificationView::SlideIn()
{
    _icon->SetSprite(_viewModel->Latest().icon);
    _label->SetText(_viewModel->Latest().text);
    _root->Host().SetActive(true);
    // Both tweens start from here: off screen and fully transparent.
    _root->SetAnchoredPosition({OffScreenX(), 0.0f});
    _canvasGroup->SetOpacity(0.0f);
    Sounds::Play(&Sounds::notificationShow);

    // An earlier cycle still under way would go on moving the same widgets.
    _animation.Kill();
    _animation = Tweens::Sequence(this)
                     .Append(Tweens::MoveAnchored(this, _root, Vec2(0.0f), SlideSeconds).Eased(Ease::InOutBack))
                     .Join(Tweens::Fade(this, _canvasGroup, 1.0f, SlideSeconds).Eased(Ease::InOutBounce))
                     .AppendInterval(StaySeconds)
                     .OnComplete([this] { SlideOut(); });
}

void NotificationView::SlideOut()
{
    Sounds::Play(&Sounds::notificationHide);
    _animation =
        Tweens::Sequence(this)
            .Append(Tweens::MoveAnchored(this, _root, {OffScreenX(), 0.0f}, SlideSeconds).Eased(Ease::InOutBack))
            .Join(Tweens::Fade(this, _canvasGroup, 0.0f, SlideSeconds))
            .OnComplete([this] { Remove(); });
}

void NotificationView::Remove()
{
    _animation.Kill();
    if (_root) {
        _root->Host().SetActive(false);
    }
}

float NotificationView::OffScreenX() const
{
    // For a root centred in its parent, widths of 400 and 1080 give -740: the root's right edge,
    // 200 further on, lies at -540, just on the parent's left edge.
    return -(_root->Width() + _root->Parent()->Width()) / 2.0f;
}

}
