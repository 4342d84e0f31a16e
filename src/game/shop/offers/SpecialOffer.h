#pragma once

#include "game/Prelude.h"

namespace Dustreach {

/// The pop-up offers, in the order in which they are taken. The numbers are part of the save's keys.
ENGINE_ENUM(SpecialOffer, NoAds = 0, ToolDamageBoost = 1, TicketsPack1 = 2, TicketsPack2 = 3, TicketsPack3 = 4);

}
