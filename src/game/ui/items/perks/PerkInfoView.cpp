/*
 * Fills a perk popup from its view model and keeps it beside the perk's icon. Init binds the
 * changing parts, sets the fixed texts once and places the content, which LateUpdate then repeats
 * so that the popup follows a moving icon. Clicks, ended drags and the view model's own signal all
 * end in CloseInputReceived; the popup does not hide itself.
 */
#include "game/ui/items/perks/PerkInfoView.h"

#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

void PerkInfoView::Describe(Fields& fields)
{
    fields.Add("nameLabel", _nameLabel);
    fields.Add("descriptionLabel", _descriptionLabel);
    fields.Add("valueLabel", _valueLabel);
    fields.Add("content", _content);
    fields.Add("priceView", _priceView);
    fields.Add("unlockState", _unlockState);
    fields.Add("glow", _glow);
    fields.Add("closeButton", _closeButton);
    // Without a body the popup still follows its icon, but is not kept inside the window.
    fields.Optional("body", _body);
}

void PerkInfoView::Init(
    Ref<PerkInfoViewModel> viewModel, IReactivePropertyObserver& observer, const Handle<ScrollView>& scrollRect)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(_viewModel->IsUnlockStateVisible(), this, [this](bool isVisible) {
        _unlockState->SetActive(isVisible);
        _glow->SetActive(isVisible);
    });
    observer.Subscribe(
        _viewModel->PriceColor(), this, [this](const Color& color) { _priceView->PriceLabel().SetColor(color); });
    observer.Subscribe(_viewModel->TriggerClosing(), this, [this](bool isClosing) {
        // The property also reports false, which must not close the popup.
        if (isClosing) {
            CloseInputReceived.Raise();
        }
    });
    _nameLabel->SetText(_viewModel->PerkName());
    _descriptionLabel->SetText(_viewModel->PerkDescription());
    _valueLabel->SetText(_viewModel->StatValue());
    PlaceContent();
    // A perk may come without a price, and the price view is then left as it is.
    if (_viewModel->PriceViewModel()) {
        _priceView->Init(_viewModel->PriceViewModel());
    }
    _closeButton->SetParentScrollRect(scrollRect);
}

void PerkInfoView::OnEnable()
{
    _closeButton->OnClick.Subscribe(this, &PerkInfoView::TriggerClosing);
    _closeButton->OnDragEnded.Subscribe(this, &PerkInfoView::TriggerClosing);
}

void PerkInfoView::OnDisable()
{
    _closeButton->OnClick.Unsubscribe(this);
    _closeButton->OnDragEnded.Unsubscribe(this);
}

// Starts from the icon each time, so the correction below never adds up from frame to frame.
void PerkInfoView::PlaceContent()
{
    const RectTransform* icon = ParentPerk();
    if (!icon) {
        return;
    }
    _content->SetPosition(icon->Host().TransformPoint(FixedContentOffset));
    if (!_body) {
        return;
    }
    // Over an icon at the top of the tree the body would rise out of the window; it comes down as far as it must.
    constexpr std::size_t BottomLeft = 0;
    constexpr std::size_t TopRight = 2;
    // Read after the move above, because the corners must belong to the new position.
    const auto body = _body->WorldCorners();
    const auto window = Host().Get<RectTransform>().WorldCorners();
    Vec3 shift{};
    // A window top of 900 and a body top of 950 give -50, which moves the body down; a body that
    // already fits gives 0.
    shift.y = std::min(window[TopRight].y - body[TopRight].y, 0.0f);
    // A body that starts 30 left of the window moves right by 30, and one that sticks out on the
    // right moves left. If it is wider than the window, both terms apply and partly cancel out.
    shift.x = std::max(window[BottomLeft].x - body[BottomLeft].x, 0.0f)
        + std::min(window[TopRight].x - body[TopRight].x, 0.0f);
    _content->SetPosition(_content->Position() + shift);
}

}
