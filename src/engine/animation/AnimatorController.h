#pragma once

#include "engine/Engine.h"

namespace Engine {

/// An animator's state machine, as content writes it; docs/animation.md has the format.
struct AnimatorController {
    static constexpr float DefaultFade = 0.15f;

    /// Bools and triggers are kept as 0 and 1.
    struct Parameter {
        std::string name;
        float firstValue;
        bool isTrigger;
    };

    /// One word of a condition: "IsMoving", "!IsMoving", "Speed>0.5" or "end".
    struct Test {
        enum class Kind { Above, Below, Triggered, ClipEnded };

        Kind kind;
        size_t parameter = 0;
        float threshold = 0.0f;
    };

    struct Transition {
        size_t state;
        /// All of them must hold.
        std::vector<Test> tests;
    };

    /// The name of a state, and the condition on which to go there.
    using WrittenTransitions = std::vector<std::pair<std::string, std::string>>;

    struct State {
        void Describe(Fields& fields);

        /// The state's own name, unless content says otherwise. Empty: the layers below show through.
        std::optional<std::string> clip;
        float speed = 1.0f;
        std::string speedParameter;
        /// The seconds that it takes to fade in.
        float fade = DefaultFade;
        WrittenTransitions writtenTransitions;
        std::vector<Transition> transitions;
    };

    /// A machine of its own, which begins in its first state.
    struct Layer {
        void Describe(Fields& fields);
        [[nodiscard]] std::optional<size_t> FindState(std::string_view name) const;

        std::vector<std::pair<std::string, State>> states;
        /// It moves these and all below them; with none, every bone.
        std::vector<std::string> bones;
        WrittenTransitions writtenFromAny;
        std::vector<Transition> fromAny;
    };

    void Describe(Fields& fields);
    void AfterRead();
    [[nodiscard]] std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    /// The base layer comes first, and each later one is laid over it.
    std::vector<Layer> layers;

private:
    void Link(Layer& layer) const;
    [[nodiscard]] std::vector<Transition> ParseTransitions(const WrittenTransitions& written, const Layer& layer) const;
    [[nodiscard]] Test ParseTest(std::string_view word) const;
    [[nodiscard]] size_t ParameterNamed(std::string_view name) const;

    std::vector<std::string> _bools;
    std::vector<std::string> _triggers;
    std::vector<std::pair<std::string, float>> _floats;
    Layer _baseLayer;
};

}
