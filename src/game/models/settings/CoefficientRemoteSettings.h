/*
 * Parses the reward coefficients from one text of the remote configuration when the view is made,
 * and from then on hands out that same record.
 */
#pragma once

#include "game/models/PlexoraConfig.h"

namespace Dustreach {

/// The constants of the formulas by which coin and resource rewards grow.
struct Coefficients {
    // The values that a record holds before any text is read into it.
    float coinCoefficientOne = 500.0f;
    float coinCoefficientTwo = 1000.0f;
    float resourceCoefficientOne = 25.0f;
    float resourceCoefficientTwo = 2000.0f;

    void Describe(Fields& fields)
    {
        fields.Optional("coinCoefficientOne", coinCoefficientOne);
        fields.Optional("coinCoefficientTwo", coinCoefficientTwo);
        fields.Optional("resourceCoefficientOne", resourceCoefficientOne);
        fields.Optional("resourceCoefficientTwo", resourceCoefficientTwo);
    }
};

class CoefficientRemoteSettings {
public:
    [[nodiscard]] const Coefficients& GetCoefficients() const { return _coefficients; }

private:
    // Parsed once per view, so a configuration that arrives later changes nothing here; hence no
    // RemoteSettingsView base.
    Coefficients _coefficients = PlexoraConfig::Parse<Coefficients>(&RemoteGameConfig::coefficients);
};

}
