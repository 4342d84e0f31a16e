#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace Dustreach::Gameplay {

/// How an object's visuals answer a hit. The object that it moves rests at scale 1 and without rotation.
class DestructibleObjectAnimation : public Component {
public:
    enum class Type { Hit, StrongHit, UltraStrongHit, HitFailed };

    void Describe(Fields& fields) override { fields.Add("objectToAnimate", _objectToAnimate); }
    virtual void Play(Type animationType) = 0;

protected:
    /// A hit that comes before the last one has settled would otherwise leave the object leaning.
    void ReturnToRest();
    void Shake(Type hit);

    Handle<SceneObject> _objectToAnimate;
};

class DefaultDestructibleObjectAnimation final : public DestructibleObjectAnimation {
public:
    void Play(Type animationType) override;

private:
    void Wobble();
};

/// For what burns rather than breaks: it only shakes.
class InflammableDestructibleObjectAnimation final : public DestructibleObjectAnimation {
public:
    void Play(Type animationType) override;
};

}
