/*
 * Reads behaviour trees from JSON and runs them on components. `TreeReader` turns a document into
 * an asset that holds the declared variables and the root branch. Each `BehaviourTree` makes its
 * own copy of both when it is first needed, then delivers waiting events and ticks the root once
 * per step. `Restart` throws the copy away, and the next use makes a new one from the asset.
 */
#include "engine/behaviour/BehaviourTree.h"

namespace Engine {

using namespace Behaviour;

namespace {

Variable* FindIn(const std::vector<Ref<Variable>>& variables, std::string_view name)
{
    const auto found =
        std::ranges::find_if(variables, [name](const auto& variable) { return variable->Name() == name; });
    // Null means that there is no such variable. If two share a name, the first one declared is
    // found.
    return found != variables.end() ? found->Get() : nullptr;
}

/// A variable takes its type from its first value: null is an object, and [] a list of objects.
Variable::Value ReadFirstValue(const Json& json, Reader& reader)
{
    switch (json.GetKind()) {
    case Json::Kind::Bool: return json.AsBool();
    // The way a number is written decides its type: 0 makes an integer variable and 0.0 a real
    // one, and a field of the other type will not bind to it.
    case Json::Kind::Integer: return static_cast<int>(json.AsInteger());
    case Json::Kind::Real: return json.AsFloat();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::Array: return ObjectList();
    case Json::Kind::Object: reader.Mismatch("false, 0, 0.0, \"\", null or []", json); break;
    case Json::Kind::Null: break;
    }
    return Handle<Object>();
}

/// Binds the tasks' "$Name" fields to the tree's variables.
class TreeReader final : public Reader {
public:
    using Reader::Reader;

    std::shared_ptr<BehaviourTreeAsset> ReadTree(const Json& document)
    {
        std::vector<std::pair<std::string, Json>> declarations;
        // Kept as raw JSON at first, because the tasks inside can be read only once the variables
        // they refer to exist.
        Json root;
        Fields fields;
        fields.Add("root", root);
        fields.Optional("variables", declarations);
        fields.Read(document, *this);

        for (const auto& [name, value] : declarations) {
            const Step step(*this, name);
            _tree->variables.push_back(Make<Variable>(name, ReadFirstValue(value, *this)));
        }
        const Step step(*this, "root");
        Codec<Branch>::Read(_tree->root, root, *this);
        return _tree;
    }

    // Called for a "$Name" field while the root is being read. It binds to the asset's own
    // variable; `EnsureStarted` later leads the copied tasks to the component's variable instead.
    void Refer(const std::string& name, const std::type_info&, Binder bind) override
    {
        Variable* variable = FindIn(_tree->variables, name);
        if (!variable) {
            Fail(fmt::format("the tree declares no variable \"{}\"", name));
        } else if (!bind(*variable)) {
            Fail(fmt::format("the variable \"{}\" is of another type than this field", name));
        }
    }

private:
    std::shared_ptr<BehaviourTreeAsset> _tree = std::make_shared<BehaviourTreeAsset>();
};

}

std::shared_ptr<BehaviourTreeAsset> BehaviourTreeAsset::Load(const std::string& name)
{
    const std::string file = name + ".json";
    return TreeReader(file).ReadTree(Content::ReadJson(file));
}

Asset<BehaviourTreeAsset> BehaviourTreeAsset::Parse(std::string_view json)
{
    std::string error;
    const std::optional<Json> document = Json::Parse(json, &error);
    // Text that is not JSON fails here, before any reader exists to report it.
    if (!document) {
        throw ContentError(error);
    }
    return Asset<BehaviourTreeAsset>(TreeReader("tree").ReadTree(*document));
}

void BehaviourTree::Describe(Fields& fields)
{
    fields.Add("tree", _asset);
}

void BehaviourTree::SetTree(Asset<BehaviourTreeAsset> tree)
{
    _asset = std::move(tree);
    Restart();
}

// Also drops events that were sent but not yet delivered. A variable looked up earlier belongs to
// the discarded copy, so look it up again afterwards.
void BehaviourTree::Restart()
{
    _root = {};
    _variables.clear();
    _waitingEvents.clear();
    _receivedEvents.clear();
}

void BehaviourTree::EnsureStarted()
{
    // A root task marks the tree as started, so calling this again costs nothing and keeps the
    // current values.
    if (_root.task || !_asset) {
        return;
    }
    Cloner cloner;
    for (const Ref<Variable>& declared : _asset->variables) {
        // Tells the cloner which new variable stands for which declared one. This must come before
        // the root is copied, or the copied tasks would have no variables of their own to refer
        // to, and components with the same asset could not keep their values apart.
        cloner.Add(*declared, *_variables.emplace_back(Make<Variable>(declared->Name(), declared->Current())));
    }
    CopyValue(_root, _asset->root, cloner);
}

Variable* BehaviourTree::FindVariable(std::string_view name)
{
    // Lets variables be read and set before the first tick. Without an asset there are none, and
    // the result is null.
    EnsureStarted();
    return FindIn(_variables, name);
}

Variable& BehaviourTree::VariableNamed(std::string_view name)
{
    Variable* variable = FindVariable(name);
    if (!variable) {
        throw ContentError(fmt::format("{}.json: the tree must declare the variable \"{}\"", _asset.Name(), name));
    }
    return *variable;
}

void BehaviourTree::SetVariable(std::string_view name, Variable::Value value)
{
    VariableNamed(name).Set(std::move(value));
}

bool BehaviourTree::TrySetVariable(std::string_view name, Variable::Value value)
{
    Variable* variable = FindVariable(name);
    if (variable) {
        variable->Set(std::move(value));
    }
    return variable != nullptr;
}

void BehaviourTree::SendEvent(std::string name)
{
    // Waits for the next delivery, so an event sent by a task during a tick is first seen in a
    // later one.
    _waitingEvents.push_back(std::move(name));
}

bool BehaviourTree::HasReceived(std::string_view name) const
{
    // Looking does not use the event up: several tasks may react to it in the same tick.
    return std::ranges::find(_receivedEvents, name) != _receivedEvents.end();
}

void BehaviourTree::DeliverEvents()
{
    _receivedEvents.clear();
    // One tick receives a name at most once, and repeats wait for the next. From "hit", "hit",
    // "die" this tick gets "hit" and "die", and the second "hit" stays behind. The list is taken
    // out first, so that repeats can be put back while it is walked.
    for (std::string& name : std::exchange(_waitingEvents, {})) {
        (HasReceived(name) ? _waitingEvents : _receivedEvents).push_back(std::move(name));
    }
}

void BehaviourTree::Step()
{
    // Returns before the delivery, so events sent while time stands still are kept for the first
    // tick after it.
    if (!_asset || Time::Delta() <= 0.0f) {
        return;
    }
    EnsureStarted();
    DeliverEvents();
    // Held here, because whoever hears one of its events may restart the tree in the middle of this tick.
    const Branch root = _root;
    root->Tick(*this);
}

}
