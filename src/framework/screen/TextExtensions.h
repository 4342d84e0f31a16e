#pragma once

#include "engine/widgets/Text.h"
#include "framework/Localization.h"

namespace Orvo {

/// Does nothing once the label is gone.
inline void SetLocalizedText(const Engine::Handle<Engine::Text>& label, std::string_view localizationKey)
{
    if (label) {
        label->SetText(LocalizationLayer::Localization::Get(localizationKey));
    }
}

}
