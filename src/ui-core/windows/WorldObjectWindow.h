#pragma once

#include "engine/widgets/Rect.h"
#include "ui-core/windows/UIEntity.h"

namespace Orvo::UICore {

/// A window that stands over a world object. Its top object has no size: the content is laid out around that point.
class WorldObjectWindow : public UIEntity {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whether its owner was in view at the last update. The pool doesn't reset it.
    [[nodiscard]] bool IsVisible() const { return _isOwnerVisible; }
    void SetupVisibility(bool isVisible);
    /// In canvas units.
    [[nodiscard]] Engine::Vec2 Offset() const { return _offset; }
    virtual void OverrideOffset(Engine::Vec2 offset) { _offset = offset; }
    [[nodiscard]] bool IsPositionInitialized() const { return _isPositionInitialized; }
    void OnPositionInitialized() { _isPositionInitialized = true; }
    /// Widens what it has taken up around its position since it was shown, in canvas units, by what it takes up now,
    /// and gives the whole: a part that goes while it is open (a button that a press hides) keeps its room.
    Engine::Rect KeepRoom(const Engine::Rect& now);

protected:
    void OnShowingStarted() override;
    virtual void OnBecomeVisible() {}
    virtual void OnBecomeInvisible() {}

private:
    Engine::Vec2 _offset;
    bool _isOwnerVisible = false;
    bool _isPositionInitialized = false;
    Engine::Rect _room;
};

/// Shown over an owner's windows to keep them hidden for a while.
class EmptyWorldObjectWindow final : public WorldObjectWindow {};

}
