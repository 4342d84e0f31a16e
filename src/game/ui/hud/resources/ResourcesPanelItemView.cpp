/*
 * Binds a resource counter to its widgets: icon and amount, a burst effect and, where the layout
 * has one, a regeneration timer. ResourcesPanelItemView::Init connects a view model to all of them
 * and hands the effect its colour. A cell can be given another view model later, so Init also sets
 * the parts that the new item does not use.
 */
#include "game/ui/hud/resources/ResourcesPanelItemView.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "game/ui/PartBinder.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void ResourcePanelItemEffect::Describe(Fields& fields)
{
    fields.Add("image", _image);
    fields.Add("frames", _frames);
}

void ResourcePanelItemEffect::Init(Color color)
{
    _color = color;
    // Stops a burst that may still be running for the cell's earlier item, and keeps the image
    // invisible until Play.
    _flipBook.Kill();
    _image->SetAlpha(0.0f);
}

void ResourcePanelItemEffect::Play()
{
    _flipBook.Kill();
    _image->SetColor(_color.WithAlpha(InitialAlpha));
    _flipBook = Tweens::Sequence(this);
    // Each frame is a callback followed by a pause, so ten frames last 0.25 s. The frame is
    // captured by value, because the callbacks run after the loop's reference is gone.
    for (const Asset<Sprite>& frame : _frames) {
        _flipBook.AppendCallback([this, frame] { _image->SetSprite(frame); }).AppendInterval(SpriteDisplayTime);
    }
    _flipBook.OnComplete([this] { _image->SetAlpha(0.0f); });
}

void RegenerationTimerView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
    fields.Add("additionLabel", _additionLabel);
    fields.Add("timerLabel", _timerLabel);
    fields.Add("timer", _timer);
    fields.Add("full", _full);
}

void RegenerationTimerView::Init(Ref<RegenerationTimerViewModel> viewModel, IReactivePropertyObserver& observer)
{
    // The argument is moved away here, so everything below reads _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->TimeLeft(), *_timerLabel);
    // The two objects are always switched together, so a running timer and the full sign never
    // show at once.
    observer.Subscribe(_viewModel->IsTimerActive(), this, [this](bool isActive) {
        _timer->SetActive(isActive);
        _full->SetActive(!isActive);
    });
    _icon->SetSprite(_viewModel->Icon());
    _additionLabel->SetText(RegenerationTimerViewModel::ToAddText);
}

void ResourcesPanelItemView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
    fields.Add("amountLabel", _amountLabel);
    fields.Add("effect", _effect);
    fields.Optional("timerView", _timerView);
    fields.Optional("button", _button);
}

void ResourcesPanelItemView::OnCreate()
{
    if (_button) {
        _button->OnClick.Subscribe(this, [this] {
            // A click can come before Init has supplied a view model.
            if (_viewModel) {
                _viewModel->HandleClick();
            }
        });
    }
}

void ResourcesPanelItemView::Init(Ref<ResourcesPanelItemViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsVisible(), this, [this](bool isVisible) {
        Host().SetActive(isVisible);
        // Most counters never show, and need no icon loaded.
        if (isVisible) {
            _icon->SetSprite(_viewModel->Icon());
        }
    });
    const PartBinder bind(observer, *this);
    bind.Label(_viewModel->Amount(), *_amountLabel);
    _effect->Init(_viewModel->EffectColor());
    _viewModel->ItemGained.Subscribe(_effect.Get(), &ResourcePanelItemEffect::Play);

    // Not every layout has a timer, and not every item regenerates. The timer is switched off
    // explicitly, since a reused cell may have shown one for its previous item.
    if (_timerView) {
        const auto& timer = _viewModel->RegenerationTimer();
        _timerView->Host().SetActive(static_cast<bool>(timer));
        if (timer) {
            _timerView->Init(timer, observer);
        }
    }
}

RectTransform& ResourcesPanelItemView::IconRect() const
{
    return _icon->Transform();
}

}
