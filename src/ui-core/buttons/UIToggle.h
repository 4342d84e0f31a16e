#pragma once

#include "ui-core/buttons/UIButton.h"

namespace Orvo::UI {

class UITogglesGroup;

/// A button with an on and an off look. A click flips it, unless it is in a group, which then decides.
class UIToggle final : public UIButton {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Event<bool> Toggled;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

private:
    friend class UITogglesGroup;

    void OnCreate() override;
    void HandleClick();

    Engine::Handle<Engine::SceneObject> _onState;
    Engine::Handle<Engine::SceneObject> _offState;
    Engine::Handle<UITogglesGroup> _togglesGroup;
    bool _isOn = false;
};

}
