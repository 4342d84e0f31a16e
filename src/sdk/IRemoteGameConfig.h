#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

/// The game's own remote settings. The SDK fills the record in place from the configuration's "game_config"; keys that
/// are absent keep their values.
class IRemoteGameConfig : public Object {
public:
    virtual void Describe(Fields& fields) = 0;
};

}
