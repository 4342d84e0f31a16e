#include "ui-core/windows/Commands.h"

#include "engine/widgets/Canvas.h"
#include "ui-core/transitions/UITransitionBase.h"
#include "ui-core/windows/UIConstants.h"

namespace Orvo::UICore {

using namespace Engine;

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
    _layer->CountQueuedShow(1);
}

void ShowUIEntityCommand::Execute()
{
    const bool isStillWanted = !_layer->IsClosed() && (!_request.caller || _request.caller->IsAlive());
    UIEntity* entity = isStillWanted ? _lifecycle.Begin(_request.entityType, _request.onCreated) : nullptr;
    _layer->CountQueuedShow(-1);
    if (!entity) {
        Complete();
        return;
    }
    _layer->AddLeaf(*entity);
    entity->GetCanvas().SetSortingOrder(UIConstants::CanvasSortingLayerStep * _layer->GetDepth());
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
    entity.Host().SetActive(false);
    if (_options.release) {
        _layer->RemoveLeaf(entity);
        _lifecycle.Release(entity);
    }
    _lifecycle.Notify(entity, UIEntityNotification::HidingCompleted);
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
