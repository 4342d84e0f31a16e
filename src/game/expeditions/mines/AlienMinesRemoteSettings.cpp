#include "game/expeditions/mines/AlienMinesRemoteSettings.h"

namespace Dustreach {

AlienMinesRemoteSettings::AlienMinesRemoteSettings()
{
    // Unlike the other texts, a broken one falls back to the built-in record, not to the packaged text.
    if (!TryParse::Json(RemoteSettingsView::Config().alienMinesConfig, _config)) {
        Log::Error("Alien mines config was not parsed!");
        _config = AlienMinesConfig();
    }
}

}
