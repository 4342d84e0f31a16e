#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"

namespace Dustreach::UI {

/// A satchel that slides in from the screen's edge while rewards fly to it.
class DynamicResourcesFlightDestinationComponent final : public Component, public IDynamicResourcesFlightDestination {
public:
    void Describe(Fields& fields) override;
    RectTransform* GetDestination(ItemId) override { return _pivot.Get(); }
    void StartAppear() override;
    void KillAppear() override;

private:
    void OnCreate() override;

    Handle<RectTransform> _badge;
    Handle<RectTransform> _pivot;
    /// Beyond the edge; it comes in by as much.
    Vec2 _hiddenPosition{0.0f};
    Tween _appearance;
};

}
