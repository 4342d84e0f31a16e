#pragma once

namespace Dustreach {

/// The kinds of goal that runs name, and the objects of run scenes.
void RegisterExpeditionsTypes();

}
