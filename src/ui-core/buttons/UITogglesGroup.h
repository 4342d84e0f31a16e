#pragma once

#include "ui-core/buttons/UIToggle.h"

namespace Orvo::UI {

/// Makes toggles behave as radio buttons.
class UITogglesGroup final : public Engine::Component {
public:
    static constexpr int NoToggle = -1;

    void Describe(Engine::Fields& fields) override;

    /// The toggle last turned on through the group; the default selection does not count.
    [[nodiscard]] int ActiveToggleIndex() const { return _activeToggleIndex; }
    /// An index or a toggle that is not in the group turns them all off.
    void SetActiveToggle(int index);
    void SetActiveToggle(const UIToggle& toggle);
    /// Its clicks are heard from the next time the group is enabled.
    void RegisterToggle(UIToggle& toggle) { _toggles.emplace_back(toggle); }
    void UnregisterAllToggles();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Engine::Handle<UIToggle>> _toggles;
    bool _selectFirstByDefault = true;
    int _activeToggleIndex = NoToggle;
};

}
