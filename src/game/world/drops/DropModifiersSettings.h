/*
 * Holds the additions to the drops of single objects and finds the one for an object by its scene
 * and guid.
 */
#pragma once

#include "framework/EnumParseHelper.h"
#include "game/Prelude.h"
#include "game/flow/Scene.h"

namespace Dustreach {

struct DropModifierSettings {
    Scene scene = Scene::PersistentScene;
    std::string objectGuid;
    int lastStateLastItemDropAddition = 0;

    void Describe(Fields& fields)
    {
        fields.Optional("scene", _sceneName);
        fields.Optional("objectGuid", objectGuid);
        fields.Optional("lastStateLastItemDropAddition", lastStateLastItemDropAddition);
    }
    // Turns the name that Describe has read into the enum, so it must run after it. A name that
    // doesn't parse gives PersistentScene.
    void AfterRead() { scene = EnumParseHelper::TryParse(_sceneName, false, Scene::PersistentScene); }

private:
    std::string _sceneName;
};

/// What the publisher adds to the last drop of single objects.
class DropModifiersSettings {
public:
    void Describe(Fields& fields) { fields.Optional("affectedObjects", _affectedObjects); }

    /// Null for an object that isn't affected.
    [[nodiscard]] const DropModifierSettings* Get(Scene scene, std::string_view objectGuid) const
    {
        // With two entries for the same object the first wins. The result points into
        // _affectedObjects, so it is valid only while that list stays unchanged.
        const auto found = std::ranges::find_if(_affectedObjects,
            [&](const DropModifierSettings& entry) { return entry.scene == scene && entry.objectGuid == objectGuid; });
        return found == _affectedObjects.end() ? nullptr : &*found;
    }
    [[nodiscard]] const std::vector<DropModifierSettings>& AffectedObjects() const { return _affectedObjects; }

private:
    std::vector<DropModifierSettings> _affectedObjects;
};

}
