#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"
#include "ui-core/windows/UIEntity.h"

namespace Engine {
class Text;
}

namespace Dustreach {

class LocationNamePanelViewModel;

/// The line stretches out, and then the two labels pop in.
class LocationNamePanelAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void Play();
    void Reset() { _sequence.Kill(); }

private:
    void OnCreate() override;

    Handle<SceneObject> _locationName;
    Handle<SceneObject> _episodeName;
    Handle<SceneObject> _delimiter;
    Tween _sequence;
    /// The location label's colour as the panel's content sets it.
    Color _authoredColor;
};

/// Its `LocationNamePanelAnimation` is the component beside it.
class LocationNamePanel final : public UIEntity {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<LocationNamePanelViewModel> viewModel);

private:
    void OnHidingCompleted() override;

    Handle<Text> _locationNameLabel;
    Handle<Text> _episodeNameLabel;
    Ref<LocationNamePanelViewModel> _viewModel;
};

}
