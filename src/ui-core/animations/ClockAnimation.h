#pragma once

#include "engine/Engine.h"

namespace Dustreach::UI {

/// A clock whose hand goes round, and whose face jumps at the end of each turn.
class ClockAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Rest(); }
    void Rest();
    void Chime();

    Engine::Handle<Engine::SceneObject> _clockBackgroundRect;
    Engine::Handle<Engine::SceneObject> _minuteHandPivotRect;
};

}
