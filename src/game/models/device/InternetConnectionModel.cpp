#include "game/models/device/InternetConnectionModel.h"

namespace Dustreach {

void InternetConnectionModel::Update()
{
    // The game needs no connection to be played.
}

}
