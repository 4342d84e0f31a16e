/*
 * Holds where the gameplay camera stands relative to what it looks at, one record for each of its
 * two uses.
 */
#pragma once

#include "game/Prelude.h"

namespace Dustreach {

struct GameplayCameraTargetSettings {
    /// From the target to the camera.
    Vec3 positionOffset;
    /// In degrees.
    Vec3 rotation;

    void Describe(Fields& fields)
    {
        fields.Add("positionOffset", positionOffset);
        fields.Add("rotation", rotation);
    }
};

struct GameplayCameraSettings {
    GameplayCameraTargetSettings character;
    // `GameplayCameraModel` takes the offset from here, but the rotation from its main virtual
    // camera.
    GameplayCameraTargetSettings currentTaskTarget;

    void Describe(Fields& fields)
    {
        fields.Add("character", character);
        fields.Add("currentTaskTarget", currentTaskTarget);
    }
};

}
