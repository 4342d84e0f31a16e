#pragma once

#include "engine/behaviour/Task.h"
#include "engine/scene/PhasedComponent.h"

namespace Engine {

/// A tree as content writes it; see docs/behaviour.md.
struct BehaviourTreeAsset {
    [[nodiscard]] static std::shared_ptr<BehaviourTreeAsset> Load(const std::string& name);
    /// From text that is not a content file, for tests and tools.
    [[nodiscard]] static Asset<BehaviourTreeAsset> Parse(std::string_view json);

    std::vector<Ref<Behaviour::Variable>> variables;
    Behaviour::Branch root;
};

/// Runs its own copy of a tree, one tick in each frame in which game time passes. Disabling it pauses it, state and
/// all. When the root ends, it begins again in the next tick.
class BehaviourTree final : public PhasedComponent<Phase::Think> {
public:
    void SetTree(Asset<BehaviourTreeAsset> tree);
    /// Starts a new life: fresh tasks, no waiting events, and **every variable back at its declared value**.
    /// Subscriptions stay.
    void Restart();

    /// Throws for a variable that the tree does not declare, or declares with another type.
    void SetVariable(std::string_view name, Behaviour::Variable::Value value);
    /// False, and nothing more, when the tree does not declare it.
    bool TrySetVariable(std::string_view name, Behaviour::Variable::Value value);
    template <typename T>
    [[nodiscard]] T GetVariable(std::string_view name)
    {
        return VariableNamed(name).Get<T>();
    }

    /// Sends an event in. It is held until the next tick, so variables set after the call arrive with it, and is seen
    /// by every task of that tick. A second one of the same name waits for the tick after.
    void SendEvent(std::string name);
    [[nodiscard]] bool HasReceived(std::string_view name) const;
    /// Raised when the tree sends the event of that name out.
    [[nodiscard]] Event<>& On(const std::string& name) { return _outgoing[name]; }

    void Describe(Fields& fields) override;

private:
    void Step() override;
    void EnsureStarted();
    void DeliverEvents();
    [[nodiscard]] Behaviour::Variable* FindVariable(std::string_view name);
    [[nodiscard]] Behaviour::Variable& VariableNamed(std::string_view name);

    Asset<BehaviourTreeAsset> _asset;
    std::vector<Ref<Behaviour::Variable>> _variables;
    Behaviour::Branch _root;
    std::vector<std::string> _waitingEvents;
    std::vector<std::string> _receivedEvents;
    std::map<std::string, Event<>> _outgoing;
};

}
