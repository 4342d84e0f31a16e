#pragma once

#include "game/expeditions/ExpeditionSettings.h"

namespace Dustreach {

/// The expeditions that each story location offers, in the order in which they are played.
class ExpeditionsSettings {
public:
    using List = std::vector<Ref<ExpeditionSettings>>;

    void Describe(Fields& fields);
    void AfterRead();

    /// The chests of scene expeditions.
    [[nodiscard]] const LazyAsset<Template>& ChestTemplate() const { return _chestTemplate; }
    [[nodiscard]] const LazyAsset<Sprite>& Icon() const { return _icon; }

    /// Null for a location that owns no expeditions.
    [[nodiscard]] const List* Get(Scene scene) const;
    /// Of every location, locations in order.
    [[nodiscard]] std::vector<Ref<ExpeditionSettings>> AllExpeditions() const;
    [[nodiscard]] const std::map<Scene, List>& ExpeditionsByScene() const { return _expeditionsBySceneDict; }

private:
    struct SceneExpeditionSettingsPair {
        Scene scene = Scene::None;
        List expeditions;

        void Describe(Fields& fields);
    };

    LazyAsset<Template> _chestTemplate;
    LazyAsset<Sprite> _icon;
    std::vector<SceneExpeditionSettingsPair> _expeditionsByScene;
    std::map<Scene, List> _expeditionsBySceneDict;
};

}
