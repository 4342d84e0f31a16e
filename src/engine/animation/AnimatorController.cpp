/*
 * Turns an animator's state machine from its written form into one that runs on indices. The
 * `Describe` methods name the fields that content may set; `AfterRead` then gathers the
 * parameters, puts the base layer in front and links each layer. Linking parses the conditions
 * into tests, with state and parameter names replaced by positions in their lists. A name that
 * isn't found there throws a `ContentError`.
 */
#include "engine/animation/AnimatorController.h"

#include <charconv>
#include <ranges>

namespace Engine {

namespace {

/// What parts false (0) from true (1).
constexpr float TruthThreshold = 0.5f;

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (const auto piece : text | std::views::split(separator)) {
        // Without this, the spaces around a '|' would yield empty words: "a | b" splits into "a "
        // and " b", and those into just "a" and "b".
        if (!piece.empty()) {
            pieces.emplace_back(piece.begin(), piece.end());
        }
    }
    return pieces;
}

template <typename List, typename Projection>
std::optional<size_t> IndexOf(const List& list, std::string_view name, Projection nameOf)
{
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

}

void AnimatorController::State::Describe(Fields& fields)
{
    fields.Optional("clip", clip);
    fields.Optional("speed", speed).AtLeast(0.0);
    fields.Optional("speedBy", speedParameter);
    fields.Optional("fade", fade).AtLeast(0.0);
    fields.Optional("to", writtenTransitions);
}

void AnimatorController::Layer::Describe(Fields& fields)
{
    fields.Add("states", states);
    fields.Optional("any", writtenFromAny);
    fields.Optional("bones", bones);
}

std::optional<size_t> AnimatorController::Layer::FindState(std::string_view name) const
{
    return IndexOf(states, name, &std::pair<std::string, State>::first);
}

void AnimatorController::Describe(Fields& fields)
{
    // The base layer writes into the same fields, so its states stand at the top level of the
    // content, beside the parameters.
    _baseLayer.Describe(fields);
    fields.Optional("bools", _bools);
    fields.Optional("triggers", _triggers);
    fields.Optional("floats", _floats);
    fields.Optional("layers", layers);
}

void AnimatorController::AfterRead()
{
    // The parameters must be complete before a layer is linked, since tests keep indices into this
    // list. Bools go in first, so a name that is also a trigger resolves to the bool.
    for (const std::string& name : _bools) {
        parameters.push_back({name, 0.0f, false});
    }
    for (const std::string& name : _triggers) {
        parameters.push_back({name, 0.0f, true});
    }
    for (const auto& [name, value] : _floats) {
        parameters.push_back({name, value, false});
    }
    layers.insert(layers.begin(), std::move(_baseLayer));
    for (Layer& layer : layers) {
        Link(layer);
    }
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const
{
    return IndexOf(parameters, name, &Parameter::name);
}

size_t AnimatorController::ParameterNamed(std::string_view name) const
{
    const std::optional<size_t> parameter = FindParameter(name);
    if (!parameter) {
        throw ContentError(fmt::format("\"{}\" is not among the bools, triggers or floats", name));
    }
    return *parameter;
}

void AnimatorController::Link(Layer& layer) const
{
    if (layer.states.empty()) {
        throw ContentError("expected at least one state");
    }
    layer.fromAny = ParseTransitions(layer.writtenFromAny, layer);
    for (auto& [name, state] : layer.states) {
        // Only a missing clip takes the state's name; one written as an empty text stays empty.
        state.clip = state.clip.value_or(name);
        state.transitions = ParseTransitions(state.writtenTransitions, layer);
        if (!state.speedParameter.empty()) {
            // Just checks that the parameter exists; the state goes on holding its name, not the
            // index.
            std::ignore = ParameterNamed(state.speedParameter);
        }
    }
}

std::vector<AnimatorController::Transition> AnimatorController::ParseTransitions(
    const WrittenTransitions& written, const Layer& layer) const
{
    std::vector<Transition> transitions;
    for (const auto& [stateName, condition] : written) {
        const std::optional<size_t> state = layer.FindState(stateName);
        if (!state) {
            throw ContentError(fmt::format("a transition leads to \"{}\", which is not among the states", stateName));
        }
        // Each alternative becomes a transition of its own to the same state: "IsMoving !IsHurt |
        // end" gives one with two tests and one with a single test. An empty condition has no
        // pieces and so adds no transition.
        for (const std::string_view alternative : Split(condition, '|')) {
            Transition& transition = transitions.emplace_back(Transition{*state, {}});
            for (const std::string_view word : Split(alternative, ' ')) {
                transition.tests.push_back(ParseTest(word));
            }
        }
    }
    return transitions;
}

AnimatorController::Test AnimatorController::ParseTest(std::string_view word) const
{
    using enum Test::Kind;
    // Comes before the lookups, so "end" means the clip's end even if a parameter has that name.
    if (word == "end") {
        return {ClipEnded};
    }
    if (word.starts_with('!')) {
        return {Below, ParameterNamed(word.substr(1)), TruthThreshold};
    }
    const size_t sign = word.find_first_of("<>");
    if (sign == std::string_view::npos) {
        const size_t parameter = ParameterNamed(word);
        return {parameters[parameter].isTrigger ? Triggered : Above, parameter, TruthThreshold};
    }
    float threshold = 0.0f;
    if (std::from_chars(word.data() + sign + 1, word.data() + word.size(), threshold).ec != std::errc()) {
        throw ContentError(fmt::format("expected a number at the end of \"{}\"", word));
    }
    // In "Speed>0.5" the sign is at 5, so the parameter is the five letters before it and the
    // threshold 0.5.
    return {word[sign] == '>' ? Above : Below, ParameterNamed(word.substr(0, sign)), threshold};
}

}
