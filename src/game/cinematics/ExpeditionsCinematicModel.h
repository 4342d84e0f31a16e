#pragma once

#include "game/cinematics/CinematicModelBase.h"
#include "game/cinematics/windows/CinematicWindow.h"

namespace Dustreach {

class ExpeditionsModel;

/// The letterbox's header for a run: its number, counted from 1.
class CinematicWindowExpeditionsViewModel final : public ICinematicWindowViewModel {
public:
    explicit CinematicWindowExpeditionsViewModel(const ExpeditionsModel& expeditions);

    [[nodiscard]] const std::string& Header() const override { return _header; }

private:
    std::string _header;
};

/// Opens every expedition with the camera closing in under the letterbox and the run's number. It plays no timeline
/// and saves nothing.
class ExpeditionsCinematicModel final : public CinematicModelBase {
public:
    static constexpr float ExtraFieldOfView = 20.0f;
    static constexpr float ZoomSeconds = 0.9f;
    static constexpr float ZoomDelay = 0.2f;

    explicit ExpeditionsCinematicModel(IModelsHolder& models)
        : CinematicModelBase(models)
    {
    }

    void ShowIntro();

private:
    void HideCinematicWindowOnce();

    bool _isWindowHidden = false;
};

}
