/*
 * Changes nothing in the data and asks for no immediate write.
 */
#include "game/models/saving/GameDataUpdateVisitor.h"

namespace Dustreach {

bool GameDataUpdateVisitor::Visit(ModelDataBase&) const
{
    return false;
}

}
