/*
 * Tells whether a world object is in view by asking its linked renderers. The list is checked
 * once, on creation; if it is empty or has a missing reference, the owner counts as visible from
 * then on.
 */
#include "ui-core/windows/UIOwner.h"

#include "engine/render/Renderer.h"
#include "framework/OrvoLogger.h"

namespace Orvo::UICore {

using namespace Engine;

void UIOwner::Describe(Fields& fields)
{
    fields.Optional("renderers", _renderers);
    fields.Optional("uiOffset", _uiOffset);
    fields.Optional("isEmptyRenderersListAllowed", _isEmptyRenderersListAllowed);
}

void UIOwner::OnCreate()
{
    // An empty list sets this even when it is allowed; the allowance only silences the error.
    _isRenderersListCorrupted = _renderers.empty();
    if (_renderers.empty() && !_isEmptyRenderersListAllowed) {
        OrvoLogger::LogError("Renderers are not linked to UIOwner component of {} object. UI owner will be considered "
                             "visible constantly.",
            Host().Name());
    }
    for (const Handle<Renderer>& renderer : _renderers) {
        if (!renderer) {
            OrvoLogger::LogError(
                "UIOwner component of {} object has missing references in renderers list. UI owner will "
                "be considered visible constantly.",
                Host().Name());
            _isRenderersListCorrupted = true;
        }
    }
}

bool UIOwner::IsVisible() const
{
    // With a list that was complete at creation, one visible renderer is enough, and handles that
    // are empty by now are passed over.
    return _isRenderersListCorrupted
        || std::ranges::any_of(_renderers, [](const auto& renderer) { return renderer && renderer->IsVisible(); });
}

void UIOwner::AddRenderer(Renderer& renderer)
{
    _renderers.emplace_back(renderer);
}

}
