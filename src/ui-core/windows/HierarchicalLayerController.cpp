/*
 * Turns requests on window stacks into commands in one queue. A show becomes an optional clearing
 * of the stack and then the show itself; a hide becomes a release and, where needed, a follow-up
 * that brings back what was below. Nothing runs when a request is made: `Update` has to be called
 * repeatedly, and starts the next command only when the current one is complete.
 */
#include "ui-core/windows/HierarchicalLayerController.h"

namespace Orvo::UICore {

using namespace Engine;
using Deactivation = DeactivateEntitiesCommand::Options;

void HierarchicalLayerController::ShowEntity(
    HierarchicalLayer& layer, ShowInHierarchyStrategy strategy, ShowRequest request)
{
    if (strategy.actionOnOthers != ActionOnOthers::None) {
        const Deactivation others{.release = strategy.actionOnOthers == ActionOnOthers::ReleaseAll,
            .playLeafAnimation = strategy.playPreviousEntityHideTransition,
            .targetDepth = strategy.preserveCurrentRoot ? 1 : 0};
        // A window that nobody is left to want must not clear the screen for itself.
        const auto isCallerGone = [caller = request.caller] { return caller && !caller->IsAlive(); };
        _queue.push_back({Make<DeactivateEntitiesCommand>(_lifecycle, layer, others), isCallerGone});
    }
    _queue.push_back({Make<ShowUIEntityCommand>(_lifecycle, layer, std::move(request))});
}

void HierarchicalLayerController::HideEntity(
    HierarchicalLayer& layer, HideInHierarchyStrategy strategy, TypeFilter type)
{
    if (UIEntity* target = layer.FindNode(type)) {
        QueueHide(layer, strategy, *target, layer.DepthOf(target));
    }
}

void HierarchicalLayerController::HideEntity(
    HierarchicalLayer& layer, HideInHierarchyStrategy strategy, UIEntity& entity)
{
    if (layer.DepthOf(&entity) >= 0) {
        // Depth 0 names the whole stack, and leaves no single window below to bring back.
        QueueHide(layer, strategy, entity, 0);
    }
}

void HierarchicalLayerController::Close(HierarchicalLayer& layer)
{
    // Closed first, so that shows already queued find the layer closed when their turn comes.
    layer.Close();
    if (!layer.IsIdle()) {
        _queue.push_back({Make<DeactivateEntitiesCommand>(_lifecycle, layer, Deactivation{})});
    }
}

void HierarchicalLayerController::QueueHide(
    HierarchicalLayer& layer, HideInHierarchyStrategy strategy, UIEntity& target, int depth)
{
    std::vector<EntityLease> named;
    // In a stack of four, hiding depth 1 names the windows at 1, 2 and 3, and the one at 0 is
    // `below`.
    for (int above = depth; above < layer.GetDepth(); ++above) {
        named.emplace_back(*layer.TryGetWithDepth(above));
    }
    _queue.push_back({Make<ReleaseEntitiesCommand>(_lifecycle, layer, std::move(named)),
        [lease = EntityLease(target)] { return !lease.Get(); }});

    const bool playsTransition = strategy.playShowTransitionForPreviousEntity;
    UIEntity* below = layer.TryGetWithDepth(depth - 1);
    if (strategy.showOthers) {
        _queue.push_back(
            {.command = Make<ActivateAllEntitiesCommand>(_lifecycle, layer, playsTransition), .isFollowUp = true});
    } else if (below && !below->IsVisible()) {
        _queue.push_back(
            {.command = Make<ActivateUIEntityCommand>(_lifecycle, layer, *below, playsTransition), .isFollowUp = true});
    }
}

void HierarchicalLayerController::Update()
{
    while ((!_currentCommand || _currentCommand->IsCompleted()) && !_queue.empty()) {
        // Taken off the queue before it runs, so the command may queue further entries.
        const Entry entry = std::move(_queue.front());
        _queue.pop_front();
        // A follow-up inherits the verdict on the entry before it; any other entry is judged
        // afresh.
        _isSkipping = entry.isFollowUp ? _isSkipping : entry.isObsolete && entry.isObsolete();
        if (_isSkipping) {
            continue;
        }
        _currentCommand = entry.command;
        if (!Guarded([&] { entry.command->Execute(); })) {
            // A command that threw may not have completed itself, and would then block every entry
            // behind it.
            entry.command->Complete();
        }
    }
    if (_currentCommand && _currentCommand->IsCompleted()) {
        _currentCommand.Reset();
    }
}

}
