#pragma once

#include "ui-core/windows/Commands.h"
#include "ui-core/windows/Strategies.h"

namespace Orvo::UICore {

/// The one queue through which every window stack changes. A request waits until the transitions before it are over,
/// but decides what it means from the stack as it stands when it is made.
class HierarchicalLayerController {
public:
    explicit HierarchicalLayerController(const EntityLifecycle& lifecycle)
        : _lifecycle(lifecycle)
    {
    }

    void ShowEntity(HierarchicalLayer& layer, ShowInHierarchyStrategy strategy, ShowRequest request);
    /// Releases the entity of that type nearest the top, with everything above it now. What a show queued earlier
    /// puts on top before the hide's turn comes stays.
    void HideEntity(HierarchicalLayer& layer, HideInHierarchyStrategy strategy, TypeFilter type);
    /// Releases the whole stack as it stands now, if that entity is in it.
    void HideEntity(HierarchicalLayer& layer, HideInHierarchyStrategy strategy, UIEntity& entity);
    /// Releases the whole stack, and drops the shows that are queued for it.
    void Close(HierarchicalLayer& layer);

    /// The running command doesn't count.
    [[nodiscard]] bool HasScheduledCommands() const { return !_queue.empty(); }
    void Update();

private:
    struct Entry {
        Engine::Ref<Command> command;
        /// Asked when its turn comes. The command that follows it up is skipped with it.
        std::function<bool()> isObsolete{};
        bool isFollowUp = false;
    };

    void QueueHide(HierarchicalLayer& layer, HideInHierarchyStrategy strategy, UIEntity& target, int depth);

    const EntityLifecycle& _lifecycle;
    std::deque<Entry> _queue;
    Engine::Ref<Command> _currentCommand;
    bool _isSkipping = false;
};

}
