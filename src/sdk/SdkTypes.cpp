/*
 * Registers the SDK's own component types with the engine's type registry in a single call.
 */
#include "sdk/SdkTypes.h"

#include "sdk/TapTarget.h"
#include "sdk/consent/GdprPopup.h"
#include "sdk/consent/PlexoraLocalizationText.h"
#include "sdk/placeholder/PlaceholderAdView.h"

namespace Plexora {

void RegisterSdkTypes()
{
    Types::Register<GdprPopup, PlaceholderAdView, PlexoraLocalizationText, TapTarget>();
}

}
