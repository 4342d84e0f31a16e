#pragma once

#include "game/models/ModelBase.h"

namespace Dustreach {

/// The game needs no connection, so this checks nothing and no state creates it.
class InternetConnectionModel final : public ModelBase, public IUpdateListener {
public:
    void Update() override;
};

}
