#pragma once

#include "game/flow/Scene.h"
#include "game/items/ItemId.h"

namespace Dustreach {

struct ResourceIdMaxAmountPair {
    ItemId resource = ItemId::Wood;
    int maxAmount = 0;

    void Describe(Fields& fields);
};

/// The resources that rewards in one location are drawn from.
class ILocationResourcesPool {
public:
    virtual ~ILocationResourcesPool() = default;

    [[nodiscard]] virtual const std::vector<ResourceIdMaxAmountPair>& Resources() const = 0;
    [[nodiscard]] bool HasItemId(ItemId id) const;
};

class ILocationResourcesPoolProvider {
public:
    virtual ~ILocationResourcesPoolProvider() = default;

    /// A scene that is not listed has the last location's pool, and `found` is then false.
    [[nodiscard]] virtual const ILocationResourcesPool& Get(Scene scene, bool& found) const = 0;
};

/// A location's resources by name alone, without maximums.
class LocationResourcesIds final : public ILocationResourcesPool {
public:
    void Describe(Fields& fields);
    void AfterRead();

    [[nodiscard]] Scene Location() const { return _location; }
    [[nodiscard]] const std::vector<ResourceIdMaxAmountPair>& Resources() const override { return _resources; }

private:
    Scene _location = Scene::PersistentScene;
    std::vector<ItemId> _ids;
    std::vector<ResourceIdMaxAmountPair> _resources;
};

/// A location's resources, each with its maximum.
class LocationResources final : public ILocationResourcesPool {
public:
    void Describe(Fields& fields);

    [[nodiscard]] Scene Location() const { return _location; }
    [[nodiscard]] const std::vector<ResourceIdMaxAmountPair>& Resources() const override { return _resources; }

private:
    Scene _location = Scene::PersistentScene;
    std::vector<ResourceIdMaxAmountPair> _resources;
};

/// A remote list of locations with their pools. Without any location, every pool is empty.
template <class Pool>
class PoolsByLocation final : public ILocationResourcesPoolProvider {
public:
    void Describe(Fields& fields) { fields.Add("locations", _locations); }

    [[nodiscard]] const std::vector<Pool>& Locations() const { return _locations; }
    [[nodiscard]] const ILocationResourcesPool& Get(Scene scene, bool& found) const override
    {
        static const Pool none;
        const auto listed = std::ranges::find(_locations, scene, &Pool::Location);
        found = listed != _locations.end();
        if (found) {
            return *listed;
        }
        return _locations.empty() ? none : _locations.back();
    }

private:
    std::vector<Pool> _locations;
};

/// The battle pass's pools, and those of scavenging and daily missions.
using LocationResourcesPool = PoolsByLocation<LocationResourcesIds>;
using LocationResourcesWrapper = PoolsByLocation<LocationResources>;

}
