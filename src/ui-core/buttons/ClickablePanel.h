/*
 * Gathers three parts of a panel from its description and hands them out by reference. The
 * accessors dereference their handles unchecked, so the root and the canvas group must be set
 * before `ClickablePanelAnimation` starts.
 */
#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "ui-core/buttons/UIButton.h"

namespace Orvo::UI {

/// The parts of a panel that `ClickablePanelAnimation` slides in and out.
class ClickablePanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Add("root", _root);
        fields.Add("button", _button);
        fields.Add("canvasGroup", _canvasGroup);
    }

    [[nodiscard]] Engine::RectTransform& Root() const { return *_root; }
    [[nodiscard]] UIButton& Button() const { return *_button; }
    [[nodiscard]] Engine::CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }

private:
    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<UIButton> _button;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

}
