#pragma once

#include "ui-core/windows/EntityLifecycle.h"
#include "ui-core/windows/HierarchicalLayer.h"

namespace Orvo::UICore {

/// One change to a window stack. It completes inside `Execute`, or later when it has to wait for a transition.
class Command : public Engine::Object {
public:
    virtual void Execute() = 0;
    [[nodiscard]] bool IsCompleted() const { return _isCompleted; }
    void Complete() { _isCompleted = true; }

protected:
    Command(const EntityLifecycle& lifecycle, HierarchicalLayer& layer)
        : _lifecycle(lifecycle)
        , _layer(&layer)
    {
    }

    void CompleteShowing(UIEntity& entity);
    /// Takes the entity out of the stack, wherever it stands, and gives it back to its pool.
    void Release(UIEntity& entity);

    const EntityLifecycle& _lifecycle;
    Engine::Ref<HierarchicalLayer> _layer;

private:
    bool _isCompleted = false;
};

/// One use of a pooled entity, from the moment a request names it until it is released.
class EntityLease {
public:
    explicit EntityLease(UIEntity& entity)
        : _entity(entity)
        , _releaseCount(entity.ReleaseCount())
    {
    }

    /// Null once it has been released, even when the pool has handed it out again.
    [[nodiscard]] UIEntity* Get() const
    {
        return _entity && _entity->ReleaseCount() == _releaseCount ? _entity.Get() : nullptr;
    }

private:
    Engine::Handle<UIEntity> _entity;
    int _releaseCount;
};

/// Takes an entity from the pool and shows it as the new leaf.
class ShowUIEntityCommand final : public Command {
public:
    ShowUIEntityCommand(const EntityLifecycle& lifecycle, HierarchicalLayer& layer, ShowRequest request);
    void Execute() override;

private:
    ShowRequest _request;
};

/// Deactivates every entry from the leaf down to a depth; they stay in the stack, or are released.
class DeactivateEntitiesCommand final : public Command {
public:
    struct Options {
        bool release = true;
        bool playLeafAnimation = true;
        int targetDepth = 0;
    };

    DeactivateEntitiesCommand(const EntityLifecycle& lifecycle, HierarchicalLayer& layer, Options options)
        : Command(lifecycle, layer)
        , _options(options)
    {
    }
    void Execute() override;

private:
    void Deactivate(UIEntity& entity);
    void DeactivateFrom(int depth);

    Options _options;
};

/// Releases what a hide named when it was asked for: its target and the entities above it then, the top one after its
/// hide transition. An entity that a show queued before the hide has put above them since is not the hide's to take:
/// it stays, and moves down into their place.
class ReleaseEntitiesCommand final : public Command {
public:
    /// Root first.
    ReleaseEntitiesCommand(
        const EntityLifecycle& lifecycle, HierarchicalLayer& layer, std::vector<EntityLease> entities)
        : Command(lifecycle, layer)
        , _entities(std::move(entities))
    {
    }
    void Execute() override;

private:
    /// The named entities that the stack still holds, root first.
    [[nodiscard]] std::vector<UIEntity*> StillInTheStack() const;
    void ReleaseAll(const UIEntity* alreadyHiding);

    std::vector<EntityLease> _entities;
};

/// Activates every entry of the stack, without any notification.
class ActivateAllEntitiesCommand final : public Command {
public:
    ActivateAllEntitiesCommand(
        const EntityLifecycle& lifecycle, HierarchicalLayer& layer, bool playShowTransitionForLeaf)
        : Command(lifecycle, layer)
        , _playShowTransitionForLeaf(playShowTransitionForLeaf)
    {
    }
    void Execute() override;

private:
    bool _playShowTransitionForLeaf;
};

/// Shows one hidden entry again.
class ActivateUIEntityCommand final : public Command {
public:
    ActivateUIEntityCommand(
        const EntityLifecycle& lifecycle, HierarchicalLayer& layer, UIEntity& entity, bool playShowTransition)
        : Command(lifecycle, layer)
        , _entity(entity)
        , _playShowTransition(playShowTransition)
    {
    }
    void Execute() override;

private:
    EntityLease _entity;
    bool _playShowTransition;
};

}
