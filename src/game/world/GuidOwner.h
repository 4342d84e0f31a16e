#pragma once

#include "game/Prelude.h"
#include "game/flow/Scene.h"
#include "game/models/saving/LocationFields.h"

namespace Dustreach {

/// A scene object whose state is saved. Its id is unique in its scene, and must never change once players have it.
class GuidOwner : public Component {
public:
    void Describe(Fields& fields) override
    {
        fields.Optional("guid", _guid);
        fields.Optional("useFakeGuid", _useFakeGuid);
    }

    [[nodiscard]] const std::string& Guid() const { return _guid; }
    /// "Destructible_PrisonScene_bed"
    [[nodiscard]] std::string SaveKey(std::string_view prefix, Scene scene) const
    {
        return LocationFields::Prefix(prefix, scene) + _guid;
    }

protected:
    /// With a fake id, the object starts afresh on every visit.
    void OnCreate() override
    {
        if (_useFakeGuid) {
            _guid = Random::Uuid();
        }
    }

private:
    std::string _guid;
    bool _useFakeGuid = false;
};

}
