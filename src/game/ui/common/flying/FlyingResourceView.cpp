/*
 * Flies one icon through a single tween sequence: a wait, a small change of size, an optional
 * scatter, a hop to the destination and a shrink to nothing. When the sequence completes, the view
 * model tells the model that the icon has landed, then counts a sound for the item.
 */
#include "game/ui/common/flying/FlyingResourceView.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/items/FlyingCurrencySounds.h"
#include "game/ui/common/flying/FlyingResourcesModel.h"

namespace Dustreach {

namespace {

struct FlightStyle {
    float longestDelay;
    /// How far the icon's size may stray from 1.
    float sizeSpread;
    int minScatter;
    int maxScatter;
    float scatterSeconds;
    Ease scatterEase;
    float flySeconds;
};

// The delay is never capped here, and a spread of 0 keeps the size at 1.
constexpr FlightStyle Plain{std::numeric_limits<float>::max(), 0.0f, 15, 250, 0.45f, Ease::OutCubic, 0.6f};
constexpr FlightStyle Smooth{0.6f, 0.3f, 50, 300, 0.25f, Ease::OutBack, 0.5f};
constexpr float ScatterOvershoot = 3.0f;
constexpr float PopSeconds = 0.1f;
constexpr float MaxHop = 0.1f;

}

FlyingResourceViewModel::FlyingResourceViewModel(FlyingResourcesModel& model, const ItemSettings& item, Flight flight)
    : _model(model)
    , _item(item)
    , _flight(flight)
{
}

void FlyingResourceViewModel::HandleFlightEnd()
{
    _model.ItemReachedDestination(*this);
    FlyingCurrencySounds::CountSound(_item.id);
}

void FlyingResourceView::Describe(Fields& fields)
{
    fields.Add("icon", _icon);
}

void FlyingResourceView::Init(Ref<FlyingResourceViewModel> viewModel, bool isSmoothFlight)
{
    _viewModel = std::move(viewModel);
    _icon->SetSprite(_viewModel->GetItem().icon.Get());
    _icon->Transform().SetSizeDelta(_viewModel->GetItem().flyingIconSize);
    // The last flight of a reused view ended at scale 0, so without this the icon would start out
    // invisible.
    Host().SetLocalScale(1.0f);

    const FlightStyle& style = isSmoothFlight ? Smooth : Plain;
    const FlyingResourceViewModel::Flight& flight = _viewModel->GetFlight();
    RandomStream& random = Random::Cosmetic();
    // A sequence still running would go on moving the same transform.
    KillFlight();
    _flight =
        Tweens::Sequence(this)
            .AppendInterval(std::min(flight.delay, style.longestDelay))
            .Append(Tweens::Scale(this, Host(), 1.0f + random.Range(-style.sizeSpread, style.sizeSpread), PopSeconds));
    if (flight.moveInCircleRadius) {
        const auto radius = static_cast<float>(random.Range(style.minScatter, style.maxScatter));
        // Measured from where the view stands now, so its parent and position must be set before
        // Init.
        const Vec3 scattered = Host().LocalPosition() + Vec3(random.InsideUnitCircle() * radius, 0.0f);
        _flight.Append(Tweens::MoveLocal(this, Host(), scattered, style.scatterSeconds)
                           .Eased(style.scatterEase, ScatterOvershoot));
    }
    const float hop = random.Range(-MaxHop, MaxHop);
    _flight
        .Append(Tweens::Jump(this, Tweens::LocalPositionOf(Host()), flight.destination, hop, style.flySeconds)
                    .Eased(Ease::InOutSine))
        .Append(Tweens::Scale(this, Host(), 0.0f, PopSeconds))
        .OnComplete([this] { _viewModel->HandleFlightEnd(); });
}

}
