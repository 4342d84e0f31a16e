/*
 * Shows and hides entities that don't wait for one another. Showing obtains an entity, adds it to
 * the layer and plays its transition; hiding plays the other transition and only then takes it out
 * and returns it to the pool. The completed notifications are sent from the transitions'
 * callbacks.
 */
#include "ui-core/windows/FlatLayerController.h"

#include "ui-core/transitions/UITransitionBase.h"

namespace Orvo::UICore {

using namespace Engine;

UIEntity* FlatLayerController::Show(
    FlatLayer& layer, FlatShowStrategy strategy, TypeFilter type, const OnCreated<UIEntity>& onCreated) const
{
    UIEntity* entity = _lifecycle.Begin(type, onCreated);
    if (entity) {
        layer.Add(*entity);
        layer.EntitiesHolder().Place(*entity, strategy.fullScreen);
        entity->Host().SetActive(true);
        entity->GetShowTransition().Play(
            [this, entity] { _lifecycle.Notify(*entity, UIEntityNotification::ShowingCompleted); });
    }
    return entity;
}

void FlatLayerController::Hide(FlatLayer& layer, UIEntity& entity) const
{
    if (!layer.Contains(entity)) {
        return;
    }
    // The entity stays in the layer while this plays; `from` is the callback's own reference to
    // the layer, needed at the end.
    entity.GetHideTransition().Play([this, from = Ref(&layer), &entity] {
        entity.Host().SetActive(false);
        from->Remove(entity);
        _lifecycle.Release(entity);
        // Comes after the release, so the hook runs with the reactive subscriptions already
        // dropped.
        _lifecycle.Notify(entity, UIEntityNotification::HidingCompleted);
    });
}

void FlatLayerController::HideAllOfType(FlatLayer& layer, TypeFilter type) const
{
    for (const Handle<UIEntity>& entity : layer.Entities()) {
        if (entity && type.IsExactly(*entity)) {
            Hide(layer, *entity);
        }
    }
}

void FlatLayerController::HideAll(FlatLayer& layer) const
{
    for (const Handle<UIEntity>& entity : layer.Entities()) {
        if (entity) {
            Hide(layer, *entity);
        }
    }
}

}
