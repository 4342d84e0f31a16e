/*
 * Shows the location's title card and animates it. `LocationNamePanel` copies the two texts from
 * its view model into the labels and then starts the animation component on the same object; when
 * hiding is complete it stops that animation.
 */
#include "game/cinematics/windows/LocationNamePanel.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Text.h"
#include "game/cinematics/windows/LocationNamePanelViewModel.h"

namespace Dustreach {

void LocationNamePanelAnimation::Describe(Fields& fields)
{
    fields.Add("locationName", _locationName);
    fields.Add("episodeName", _episodeName);
    fields.Add("delimiter", _delimiter);
}

void LocationNamePanelAnimation::OnCreate()
{
    // Remembered at creation, before `Play` can run, so that each showing can start from this
    // colour.
    if (const auto* label = _locationName->Find<Text>()) {
        _authoredColor = label->GetColor();
    }
}

void LocationNamePanelAnimation::Play()
{
    constexpr float stretchSeconds = 0.7f;
    constexpr float popSeconds = 0.4f;
    const auto pop = [this](const Handle<SceneObject>& label) {
        return Tweens::Scale(this, label, 1.0f, popSeconds).From(0.0f).Eased(Ease::OutBack);
    };

    if (auto* label = _locationName->Find<Text>()) {
        label->SetColor(_authoredColor);
    }
    // Kills the sequence of an earlier showing, which would otherwise go on scaling the same
    // objects beside the new one.
    Reset();
    const Tween stretch = Tweens::To(this, Tweens::ScaleOf(_delimiter).X(), 1.0f, stretchSeconds);
    // The parts run one after another: 0.7 s for the line and 0.4 s for each label, 1.5 s in all.
    _sequence = Tweens::Sequence(this)
                    .Append(stretch.From(0.0f).Eased(Ease::OutBack))
                    .Append(pop(_locationName))
                    .Append(pop(_episodeName));
}

void LocationNamePanel::Describe(Fields& fields)
{
    UIEntity::Describe(fields);
    fields.Add("locationNameLabel", _locationNameLabel);
    fields.Add("episodeNameLabel", _episodeNameLabel);
}

void LocationNamePanel::Init(Ref<LocationNamePanelViewModel> viewModel)
{
    // Has to come first, since the lines below read the texts through `_viewModel`.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    _locationNameLabel->SetText(_viewModel->LocationName());
    _episodeNameLabel->SetText(_viewModel->EpisodeName());
    Host().Get<LocationNamePanelAnimation>().Play();
}

void LocationNamePanel::OnHidingCompleted()
{
    UIEntity::OnHidingCompleted();
    Host().Get<LocationNamePanelAnimation>().Reset();
}

}
