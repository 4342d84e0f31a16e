/*
 * Holds crafters as plain settings, with no scene object behind them, behind the same interface as
 * a crafter who stands in the scene. A scene entry contains its crafters and a crafter contains
 * its workshop rows, all by value. Pointers and references handed out therefore last only as long
 * as the settings stay in place and unchanged.
 */
#pragma once

#include "game/flow/Scene.h"
#include "game/items/crafting/ICrafterNPC.h"

namespace Dustreach {

// Answers from its own two fields and leaves TasksProgressRequirement at the default null, so such
// a row is never locked.
class MailmanMapWorkshopInfo final : public IWorkshopInfo {
public:
    void Describe(Fields& fields);

    [[nodiscard]] WorkshopId GetWorkshopId() const override { return _workshopId; }
    [[nodiscard]] ItemId WorkshopProduct() const override { return _productId; }

private:
    WorkshopId _workshopId{};
    ItemId _productId = ItemId::Undefined;
};

class MailmanVirtualWorkshopSettings final : public ICrafterNPC {
public:
    void Describe(Fields& fields);

    [[nodiscard]] const NpcSettings& GetNpcSettings() const override { return _npcSettings; }
    [[nodiscard]] std::vector<const IWorkshopInfo*> WorkshopsInfo() const override { return Listed(_workshops); }

private:
    NpcSettings _npcSettings;
    std::vector<MailmanMapWorkshopInfo> _workshops;
};

struct MailmanSceneSettings {
    Scene scene = Scene::None;
    LazyAsset<Sprite> locationImage;
    std::vector<MailmanVirtualWorkshopSettings> npcs;

    void Describe(Fields& fields);
};

/// The crafters who go on working for the player, by post, after their location is left behind.
class MailmanSettings {
public:
    void Describe(Fields& fields);

    /// Null for a scene without any.
    [[nodiscard]] const MailmanSceneSettings* Get(Scene scene) const;
    [[nodiscard]] const std::vector<MailmanSceneSettings>& Scenes() const { return _scenesSettings; }

private:
    std::vector<MailmanSceneSettings> _scenesSettings;
};

}
