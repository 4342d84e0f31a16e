#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// What the conflict window shows of the two saves, and where the player's choice goes.
class ICloudConflictData {
public:
    virtual ~ICloudConflictData() = default;

    [[nodiscard]] virtual std::string LocalSavePlayTime() const = 0;
    [[nodiscard]] virtual std::string CloudSavePlayTime() const = 0;
    /// Called with true when the player chose the cloud save.
    [[nodiscard]] virtual const std::function<void(bool)>& CloudChosen() const = 0;
    [[nodiscard]] virtual bool IsLocalRecommended() const = 0;
    [[nodiscard]] virtual int LocalLocationId() const = 0;
    [[nodiscard]] virtual int CloudLocationId() const = 0;
};

/// A local save and a cloud save that disagree: their play times in seconds, and the story locations they are at.
class CloudConflictData final : public ICloudConflictData {
public:
    struct ConflictData {
        double LocalSavePlayTime = 0;
        double CloudSavePlayTime = 0;
        int LocalLocationId = 0;
        int CloudLocationId = 0;
    };

    explicit CloudConflictData(const ConflictData& data);

    /// "0h 0m" for none, minutes and seconds under a minute, and otherwise whole hours and minutes.
    [[nodiscard]] static std::string GetTimeString(double seconds);

    void SetCloudChooseAction(std::function<void(bool)> callback) { _cloudChosen = std::move(callback); }

    [[nodiscard]] std::string LocalSavePlayTime() const override { return GetTimeString(_localSavePlayTime); }
    [[nodiscard]] std::string CloudSavePlayTime() const override { return GetTimeString(_cloudSavePlayTime); }
    [[nodiscard]] const std::function<void(bool)>& CloudChosen() const override { return _cloudChosen; }
    /// The save further along the story, or with more play at the same place; the cloud's when both are equal.
    [[nodiscard]] bool IsLocalRecommended() const override;
    [[nodiscard]] int LocalLocationId() const override { return _localLocationId; }
    [[nodiscard]] int CloudLocationId() const override { return _cloudLocationId; }

private:
    double _localSavePlayTime;
    double _cloudSavePlayTime;
    int _localLocationId;
    int _cloudLocationId;
    std::function<void(bool)> _cloudChosen;
};

}
