#pragma once

#include "engine/Engine.h"

namespace Dustreach::UI {

/// The symbol on a video button: one look while the video loads, another once it is ready.
class AdIcon final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Add("adLoadingRoot", _adLoadingRoot);
        fields.Add("adReadyRoot", _adReadyRoot);
    }

    void Setup(bool isAdNotReady)
    {
        _adLoadingRoot->SetActive(isAdNotReady);
        _adReadyRoot->SetActive(!isAdNotReady);
    }

private:
    Engine::Handle<Engine::SceneObject> _adLoadingRoot;
    Engine::Handle<Engine::SceneObject> _adReadyRoot;
};

}
