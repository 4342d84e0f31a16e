#pragma once

#include "ui-core/tooltips/ITooltipsOwner.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

/// An entity that owns tooltips, which close when it starts hiding.
class Window : public UIEntity, public ITooltipsOwner {
protected:
    void OnHidingStarted() override
    {
        UIEntity::OnHidingStarted();
        TooltipOwnerHidingStarted.Raise(*this);
    }
};

}
