#pragma once

#include "game/models/ModelBase.h"
#include "game/ui/common/flying/IResourcesFlightDestination.h"

namespace Orvo {
class SimplePool;
}

namespace Dustreach {

class FlyingResourceView;
class FlyingResourceViewModel;
class SettingsModel;

/// One burst of icons, which share the amount between them.
struct ResourcesFlight {
    ItemId id = ItemId::Undefined;
    int amount = 0;
    /// In the root's space.
    Vec3 start{0.0f};
    /// What the icons are children of.
    Handle<RectTransform> root;
    Handle<IResourcesFlightDestination> destination;
    int maxIcons = 1;
    /// Whether the start is a local position, or else an anchored one.
    bool useLocalStart = false;
    /// Seconds between two icons; without it the gaps are random.
    std::optional<float> gap{};
    bool moveInCircle = true;
};

/// The icons that fly across the screen when items are gained. The inventory has the whole amount from the start; what
/// is still in the air is pending, and counters subtract it so that they rise as the icons land.
class FlyingResourcesModel final : public ModelBase {
public:
    static constexpr int MaxFlyingViewsCount = 30;

    FlyingResourcesModel(SimplePool& viewsPool, SettingsModel& settings);

    /// With the signed change.
    Event<ItemId, int> PendingResourceCountChanged;

    void Dispose() override { EndActivities(); }

    [[nodiscard]] int GetPendingResources(ItemId id) const;
    /// Makes an amount pending, for icons that start later.
    void ScheduleFlight(ItemId id, int amount) { ChangePending(id, amount); }
    /// For an amount that is pending already. With nowhere to go, it just stops being so.
    void StartFlight(const ResourcesFlight& flight);
    void StartFlightInNextFrame(const ResourcesFlight& flight);
    void ItemReachedDestination(const FlyingResourceViewModel& icon);
    /// Lands every icon at once, and leaves nothing pending.
    void ForceFinishFlight();

private:
    struct Icon {
        Ref<FlyingResourceViewModel> viewModel;
        Handle<FlyingResourceView> view;
    };

    void LoadAssets() override;
    void ChangePending(ItemId id, int delta);
    /// What the icons in the air carry between them.
    [[nodiscard]] int Airborne(ItemId id) const;
    void Launch(const ResourcesFlight& flight, Ref<FlyingResourceViewModel> viewModel);

    Handle<SimplePool> _viewsPool;
    const SettingsModel& _settings;
    std::map<ItemId, int> _pending;
    std::vector<Icon> _flying;
};

}
