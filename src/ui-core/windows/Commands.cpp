/*
 * Carries out queued changes to one window stack: show, hide, release and activate. Each `Execute`
 * leads to `Complete`, either directly or from the callback of a transition, and that callback
 * holds a reference to its command so that it stays alive until then. Depth 0 is the root and the
 * last entry is the leaf; removal goes from the leaf down, so the depths still to be handled do
 * not shift. Listeners hear that hiding started before an entity is deactivated, and that it
 * completed afterwards.
 */
#include "ui-core/windows/Commands.h"

#include "engine/widgets/Canvas.h"
#include "ui-core/transitions/UITransitionBase.h"
#include "ui-core/windows/UIConstants.h"

#include <ranges>

namespace Orvo::UICore {

using namespace Engine;

namespace {

/// An entity sorts by its depth, so that the one above draws over the one below.
void SortAt(UIEntity& entity, int depth)
{
    entity.GetCanvas().SetSortingOrder(UIConstants::CanvasSortingLayerStep * (depth + 1));
}

}

// The entity has left the stack and gone back before `HidingCompleted` goes out, so a listener
// finds the stack already without it.
void Command::Release(UIEntity& entity)
{
    entity.Host().SetActive(false);
    _layer->Remove(entity);
    _lifecycle.Release(entity);
    _lifecycle.Notify(entity, UIEntityNotification::HidingCompleted);
}

void Command::CompleteShowing(UIEntity& entity)
{
    _lifecycle.Notify(entity, UIEntityNotification::ShowingCompleted);
    Complete();
}

ShowUIEntityCommand::ShowUIEntityCommand(
    const EntityLifecycle& lifecycle, HierarchicalLayer& layer, ShowRequest request)
    : Command(lifecycle, layer)
    , _request(std::move(request))
{
    // `Execute` takes this back once, also when the show is dropped.
    _layer->CountQueuedShow(1);
}

void ShowUIEntityCommand::Execute()
{
    // Checked now and not when queued: the layer may have closed or the caller gone in the
    // meantime.
    const bool isStillWanted = !_layer->IsClosed() && (!_request.caller || _request.caller->IsAlive());
    UIEntity* entity = isStillWanted ? _lifecycle.Begin(_request.entityType, _request.onCreated) : nullptr;
    _layer->CountQueuedShow(-1);
    if (!entity) {
        Complete();
        return;
    }
    _layer->AddLeaf(*entity);
    // `AddLeaf` has already counted the entity, so its depth is one less than the total.
    SortAt(*entity, _layer->GetDepth() - 1);
    _layer->EntitiesHolder().Place(*entity, true);
    entity->Host().SetActive(true);
    if (_request.showTransition) {
        entity->OverrideTransition(TransitionKind::Show, *_request.showTransition);
    }
    if (_request.hideTransition) {
        entity->OverrideTransition(TransitionKind::Hide, *_request.hideTransition);
    }
    entity->GetShowTransition().Play([self = Ref(this), entity] { self->CompleteShowing(*entity); });
}

void DeactivateEntitiesCommand::Execute()
{
    const int leafDepth = _layer->GetDepth() - 1;
    // An empty stack has leaf depth -1, so with a target of 0 it completes here, before the leaf
    // is used.
    if (!_options.playLeafAnimation || leafDepth < _options.targetDepth) {
        DeactivateFrom(leafDepth);
        return;
    }
    UIEntity* leaf = _layer->GetLeaf();
    _lifecycle.Notify(*leaf, UIEntityNotification::HidingStarted);
    leaf->GetHideTransition().Play([self = Ref(this), leaf, leafDepth] {
        self->Deactivate(*leaf);
        self->DeactivateFrom(leafDepth - 1);
    });
}

void DeactivateEntitiesCommand::DeactivateFrom(int depth)
{
    for (; depth >= _options.targetDepth; --depth) {
        UIEntity& entity = *_layer->Hierarchy().at(depth);
        _lifecycle.Notify(entity, UIEntityNotification::HidingStarted);
        Deactivate(entity);
    }
    Complete();
}

void DeactivateEntitiesCommand::Deactivate(UIEntity& entity)
{
    if (_options.release) {
        Release(entity);
        return;
    }
    entity.Host().SetActive(false);
    _lifecycle.Notify(entity, UIEntityNotification::HidingCompleted);
}

void ReleaseEntitiesCommand::Execute()
{
    const std::vector<UIEntity*> entities = StillInTheStack();
    if (entities.empty()) {
        Complete();
        return;
    }
    UIEntity* top = entities.back();
    _lifecycle.Notify(*top, UIEntityNotification::HidingStarted);
    // The lease keeps an entity that was released and reused during the transition from being
    // taken for the one already notified.
    top->GetHideTransition().Play([self = Ref(this), hiding = EntityLease(*top)] { self->ReleaseAll(hiding.Get()); });
}

std::vector<UIEntity*> ReleaseEntitiesCommand::StillInTheStack() const
{
    std::vector<UIEntity*> entities;
    for (const EntityLease& lease : _entities) {
        if (UIEntity* entity = lease.Get(); entity && _layer->DepthOf(entity) >= 0) {
            entities.push_back(entity);
        }
    }
    return entities;
}

void ReleaseEntitiesCommand::ReleaseAll(const UIEntity* alreadyHiding)
{
    const std::vector<UIEntity*> entities = StillInTheStack();
    for (UIEntity* entity : std::views::reverse(entities)) {
        if (entity != alreadyHiding) {
            _lifecycle.Notify(*entity, UIEntityNotification::HidingStarted);
        }
        Release(*entity);
    }
    // Entities that stay may have moved down: with depth 1 of three released, the top one goes
    // from depth 2 to 1 and needs the lower order.
    for (int depth = 0; depth < _layer->GetDepth(); ++depth) {
        SortAt(*_layer->TryGetWithDepth(depth), depth);
    }
    Complete();
}

void ActivateAllEntitiesCommand::Execute()
{
    for (const Handle<UIEntity>& entity : _layer->Hierarchy()) {
        entity->Host().SetActive(true);
    }
    if (UIEntity* leaf = _layer->GetLeaf(); leaf && _playShowTransitionForLeaf) {
        leaf->GetShowTransition().Play([self = Ref(this)] { self->Complete(); });
    } else {
        Complete();
    }
}

void ActivateUIEntityCommand::Execute()
{
    UIEntity* entity = _entity.Get();
    if (!entity) {
        Complete();
        return;
    }
    // An entity that is already visible is not told again that showing started, though
    // `ShowingCompleted` follows in both cases.
    if (!entity->IsVisible()) {
        _lifecycle.Notify(*entity, UIEntityNotification::ShowingStarted);
    }
    entity->Host().SetActive(true);
    if (_playShowTransition) {
        entity->GetShowTransition().Play([self = Ref(this), entity] { self->CompleteShowing(*entity); });
    } else {
        CompleteShowing(*entity);
    }
}

}
