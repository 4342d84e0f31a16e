#pragma once

#include "game/flow/ScenesModel.h"
#include "game/flow/scenes/GameplaySceneContext.h"

namespace Dustreach {

/// The context of a story location. `Story` lists its cinematics and the objects that they change; in content those
/// are fields of the context itself.
template <class Story>
class LocationSceneContext : public GameplaySceneContext {
public:
    void Describe(Fields& fields) override
    {
        GameplaySceneContext::Describe(fields);
        _story.Describe(fields);
    }

    /// Empty in a scene that has only a plain context so far, which can then be played without its cinematics.
    [[nodiscard]] static Story ActiveStory(const ScenesModel& scenes)
    {
        const auto* context = dynamic_cast<const LocationSceneContext*>(scenes.ActiveSceneContext());
        return context ? context->_story : Story{};
    }

private:
    Story _story;
};

}
