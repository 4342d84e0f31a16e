#pragma once

#include "game/items/ItemTypeAmountPair.h"

namespace Dustreach::Gameplay {

using ItemDropConfig = ItemTypeAmountPair;
/// Written as a table: {"Wood": 3}.
using ItemsDropConfig = ItemAmounts;

}
