#pragma once

namespace Dustreach {

/// The objects of a location, and the kinds of task that name them.
void RegisterWorldTypes();

}
