#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

ENGINE_ENUM(TextTransformation, AsIs, ToLower, ToUpper);

/// Fills the label beside it from the SDK's texts. The label keeps its own words when they have no such key.
class PlexoraLocalizationText final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::string _key;
    TextTransformation _textTransformation = TextTransformation::AsIs;
};

}
