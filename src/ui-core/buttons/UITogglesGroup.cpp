/*
 * Listens to the clicks of its toggles while enabled, and answers one by turning that toggle on
 * and the rest off.
 */
#include "ui-core/buttons/UITogglesGroup.h"

namespace Orvo::UI {

void UITogglesGroup::Describe(Engine::Fields& fields)
{
    fields.Optional("toggles", _toggles);
    fields.Optional("selectFirstByDefault", _selectFirstByDefault);
}

void UITogglesGroup::SetActiveToggle(int index)
{
    // Events follow list order: going from 2 to 0 turns 0 on before 2 goes off, and handlers still
    // read the old active index.
    for (int other = 0; other < std::ssize(_toggles); ++other) {
        _toggles[other]->SetIsOn(other == index);
    }
    _activeToggleIndex = index >= 0 && index < std::ssize(_toggles) ? index : NoToggle;
}

void UITogglesGroup::SetActiveToggle(const UIToggle& toggle)
{
    // A toggle that is not found yields the list's size as index, which matches none.
    const auto found = std::ranges::find(_toggles, &toggle, &Engine::Handle<UIToggle>::Get);
    SetActiveToggle(static_cast<int>(found - _toggles.begin()));
}

void UITogglesGroup::UnregisterAllToggles()
{
    // Unsubscribing walks the list, so it has to come before the clearing.
    OnDisable();
    _toggles.clear();
}

void UITogglesGroup::OnEnable()
{
    for (int index = 0; index < std::ssize(_toggles); ++index) {
        _toggles[index]->_togglesGroup = this;
        _toggles[index]->OnClick.Subscribe(this, [this, index] { SetActiveToggle(index); });
    }
    if (_selectFirstByDefault && !_toggles.empty()
        && std::ranges::none_of(_toggles, [](const auto& toggle) { return toggle->IsOn(); })) {
        _toggles.front()->SetIsOn(true);
    }
}

void UITogglesGroup::OnDisable()
{
    for (const Engine::Handle<UIToggle>& toggle : _toggles) {
        if (toggle) {
            toggle->OnClick.Unsubscribe(this);
        }
    }
}

}
