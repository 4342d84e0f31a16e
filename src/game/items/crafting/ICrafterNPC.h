#pragma once

#include "engine/core/LazyAsset.h"
#include "engine/widgets/Sprite.h"
#include "game/Prelude.h"
#include "game/items/ItemId.h"
#include "game/items/crafting/WorkshopId.h"

namespace Dustreach {

namespace Gameplay {
struct BigObjectiveTaskConfig;
}

struct NpcSettings {
    std::string name;
    LazyAsset<Sprite> icon;

    void Describe(Fields& fields)
    {
        fields.Add("name", name);
        fields.Add("icon", icon);
    }
};

/// One row of a crafter's window.
class IWorkshopInfo {
public:
    virtual ~IWorkshopInfo() = default;

    [[nodiscard]] virtual WorkshopId GetWorkshopId() const = 0;
    [[nodiscard]] virtual ItemId WorkshopProduct() const = 0;
    /// The tasks during which the row is locked; null for one that never is.
    [[nodiscard]] virtual const Gameplay::BigObjectiveTaskConfig* TasksProgressRequirement() const { return nullptr; }
};

/// Somebody who runs several workshops: in this scene, or in an earlier one by way of the mailman.
class ICrafterNPC {
public:
    virtual ~ICrafterNPC() = default;

    [[nodiscard]] virtual const NpcSettings& GetNpcSettings() const = 0;
    [[nodiscard]] virtual std::vector<const IWorkshopInfo*> WorkshopsInfo() const = 0;

protected:
    template <class Info>
    [[nodiscard]] static std::vector<const IWorkshopInfo*> Listed(const std::vector<Info>& workshops)
    {
        std::vector<const IWorkshopInfo*> listed;
        for (const Info& workshop : workshops) {
            listed.push_back(&workshop);
        }
        return listed;
    }
};

}
