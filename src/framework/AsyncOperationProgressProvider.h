#pragma once

#include "engine/scene/Scenes.h"
#include "framework/IProgressProvider.h"

namespace Orvo {

/// The progress of a scene load. Without an operation it counts as completed.
class AsyncOperationProgressProvider final : public IProgressProvider {
public:
    explicit AsyncOperationProgressProvider(Engine::Ref<Engine::SceneOperation> operation = nullptr)
        : _operation(std::move(operation))
    {
    }

    [[nodiscard]] static AsyncOperationProgressProvider FakeCompleted() { return AsyncOperationProgressProvider(); }

    [[nodiscard]] float GetProgress() const override { return _operation ? _operation->Progress() : 1.0f; }

private:
    Engine::Ref<Engine::SceneOperation> _operation;
};

}
