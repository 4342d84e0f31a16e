#include "game/ui/items/perks/PerksWindow.h"

#include "engine/widgets/Text.h"
#include "engine/widgets/VirtualList.h"
#include "game/ui/hud/resources/ResourcesPanelView.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach::UI {

namespace {

constexpr Vec3 FixedContentOffset{0.0f, 80.0f, 0.0f};

}

void PerkInfoView::Describe(Fields& fields)
{
    fields.Add("nameLabel", _nameLabel);
    fields.Add("descriptionLabel", _descriptionLabel);
    fields.Add("valueLabel", _valueLabel);
    fields.Add("content", _content);
    fields.Add("glow", _glow);
    fields.Add("priceView", _priceView);
    fields.Add("closeButton", _closeButton);
    fields.Optional("body", _body);
    fields.Optional("tail", _tail);
    fields.Optional("bounds", _bounds);
}

void PerkInfoView::OnCreate()
{
    _closeButton->OnClick.Subscribe(this, &PerkInfoView::Close);
    _closeButton->OnDragEnded.Subscribe(this, &PerkInfoView::Close);
    if (_body) {
        _bodyPivot = _body->Pivot();
        _bodyPosition = _body->AnchoredPosition();
    }
    if (_tail) {
        _tailAnchor = _tail->AnchorMin();
        _tailPosition = _tail->AnchoredPosition();
    }
}

void PerkInfoView::Init(Ref<PerkInfoViewModel> viewModel, IReactivePropertyObserver& observer)
{
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    observer.Subscribe(
        _viewModel->PriceColor(), this, [this](const Color& color) { _priceView->PriceLabel().SetColor(color); });
    _viewModel->Unlocked.Subscribe(this, &PerkInfoView::Close);
    _nameLabel->SetText(_viewModel->PerkName());
    _descriptionLabel->SetText(_viewModel->PerkDescription());
    _valueLabel->SetText(_viewModel->StatValue());

    const bool offersUnlock = _viewModel->IsUnlockStateVisible();
    _glow->SetActive(offersUnlock);
    _priceView->Host().SetActive(offersUnlock);
    if (offersUnlock) {
        _priceView->Init(_viewModel->Price());
    }

    if (_row) {
        _row->BecameInvisible.Unsubscribe(this);
    }
    _row = _viewModel->ParentPerk()->Host().FindInParents<PerksRowView>();
    _row->BecameInvisible.Subscribe(this, &PerkInfoView::Close);
    FollowIcon();
}

void PerkInfoView::FollowIcon()
{
    if (!_viewModel || !_viewModel->ParentPerk()) {
        return;
    }
    _content->SetPosition(_viewModel->ParentPerk()->Host().TransformPoint(FixedContentOffset));
    // Over an icon near the top of a wide window the body would rise out of the tree and under the purse; pushed
    // down, it would cover the icon that it tells about.
    if (_body && _bounds) {
        constexpr std::size_t TopLeft = 1;
        PlaceBody(false);
        PlaceBody(_body->WorldCorners()[TopLeft].y > _bounds->WorldCorners()[TopLeft].y);
    }
}

void PerkInfoView::PlaceBody(bool isBelowIcon)
{
    const auto flipped = [isBelowIcon](
                             Vec2 fraction) { return isBelowIcon ? Vec2(fraction.x, 1.0f - fraction.y) : fraction; };
    // The icon lies at the offset below the content's origin.
    const float iconY = -FixedContentOffset.y;
    _body->SetPivot(flipped(_bodyPivot));
    _body->SetAnchoredPosition(isBelowIcon ? Vec2(_bodyPosition.x, 2.0f * iconY - _bodyPosition.y) : _bodyPosition);
    if (_tail) {
        _tail->SetAnchors(flipped(_tailAnchor), flipped(_tailAnchor));
        _tail->SetAnchoredPosition(isBelowIcon ? Vec2(_tailPosition.x, -_tailPosition.y) : _tailPosition);
        _tail->Host().SetLocalScale(Vec3(1.0f, isBelowIcon ? -1.0f : 1.0f, 1.0f));
    }
}

void PerksWindow::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("backButton", _backButton);
    fields.Add("resourcesPanel", _resourcesPanel);
    fields.Add("list", _list);
    fields.Add("perkInfoView", _perkInfoView);
    fields.Add("rowPrototype", _rowPrototype);
}

void PerksWindow::OnCreate()
{
    UIEntity::OnCreate();
    _backButton->OnClick.Subscribe(this, [this] { _viewModel->HandleBackButtonClick(); });
}

void PerksWindow::Init(Ref<PerksWindowViewModel> viewModel)
{
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    Subscribe(_viewModel->PerkInfo(), this, [this](const Ref<PerkInfoViewModel>& info) {
        _perkInfoView->Host().SetActive(static_cast<bool>(info));
        if (info) {
            _perkInfoView->Init(info, *this);
        }
    });
    _resourcesPanel->Init(_viewModel->CreateResourcesPanel(), *this);
    _list->Generate(_rowPrototype->Prototype(), _viewModel->RowCount(),
        [this](int index, SceneObject& row) { row.Get<PerksRowView>().Init(_viewModel->CreateRow(index), *this); });
}

void PerksWindow::OnShowingCompleted()
{
    UIEntity::OnShowingCompleted();
    _list->JumpTo(_viewModel->InitialScrollPosition());
}

}
