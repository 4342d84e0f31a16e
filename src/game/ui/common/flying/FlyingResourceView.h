#pragma once

#include "engine/animation/Tween.h"
#include "game/items/catalogue/ItemSettings.h"

namespace Engine {
class Image;
}

namespace Dustreach {

class FlyingResourcesModel;

/// One icon in the air.
class FlyingResourceViewModel final : public Object {
public:
    struct Flight {
        /// The part of the amount that this icon carries.
        int realAmount = 0;
        float delay = 0.0f;
        /// Scatters before it flies.
        bool moveInCircleRadius = false;
        /// In the space of the icon's parent.
        Vec3 destination{0.0f};
    };

    FlyingResourceViewModel(FlyingResourcesModel& model, const ItemSettings& item, Flight flight);

    [[nodiscard]] const ItemSettings& GetItem() const { return _item; }
    [[nodiscard]] const Flight& GetFlight() const { return _flight; }
    void HandleFlightEnd();

private:
    FlyingResourcesModel& _model;
    const ItemSettings& _item;
    Flight _flight;
};

class FlyingResourceView final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Starts from where the view stands. A smooth flight is the snappier one, for bursts with a fixed gap.
    void Init(Ref<FlyingResourceViewModel> viewModel, bool isSmoothFlight);
    void KillFlight() { _flight.Kill(); }

private:
    Handle<Image> _icon;
    Tween _flight;
    Ref<FlyingResourceViewModel> _viewModel;
};

}
