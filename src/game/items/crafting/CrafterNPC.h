/*
 * Presents a crafter in the scene through the same row interface that the crafter's window reads.
 * A row takes its id and product from the live workshop it points at, so nothing is kept here that
 * could drift from the scene. The task requirement is the one thing a row holds for itself.
 */
#pragma once

#include "game/items/crafting/ICrafterNPC.h"
#include "game/items/crafting/Workshop.h"

namespace Dustreach {

/// A crafter who stands in the scene, and is seen to work while any of their workshops does.
class CrafterNPC final : public Component, public ICrafterNPC, public Gameplay::IInteractable {
public:
    class WorkshopInfo final : public IWorkshopInfo {
    public:
        void Describe(Fields& fields);

        [[nodiscard]] Workshop& GetWorkshop() const { return *_workshop; }
        [[nodiscard]] WorkshopId GetWorkshopId() const override { return _workshop->GetWorkshopId(); }
        [[nodiscard]] ItemId WorkshopProduct() const override { return _workshop->WorkshopProduct(); }
        // An empty handle counts as not producing. The id and product getters dereference the
        // handle, so they need a workshop that is there.
        [[nodiscard]] bool IsProductionInProcess() const { return _workshop && _workshop->IsProductionInProcess(); }
        [[nodiscard]] const Gameplay::BigObjectiveTaskConfig* TasksProgressRequirement() const override
        {
            return _tasksProgressRequirement.get();
        }

    private:
        Handle<Workshop> _workshop;
        std::shared_ptr<Gameplay::BigObjectiveTaskConfig> _tasksProgressRequirement;
    };

    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsInteractable() const override { return true; }

    [[nodiscard]] const NpcSettings& GetNpcSettings() const override { return _npcSettings; }
    // The pointers lead into _workshops, so they hold only while that vector stays unchanged and
    // this component lives.
    [[nodiscard]] std::vector<const IWorkshopInfo*> WorkshopsInfo() const override { return Listed(_workshops); }
    [[nodiscard]] UIOwner* GetUIOwner() const { return _uiOwner.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleWorkshopStateChanged();

    Handle<UIOwner> _uiOwner;
    NpcSettings _npcSettings;
    std::vector<WorkshopInfo> _workshops;
    Handle<WorkshopAnimation> _workshopAnimation;
};

}
