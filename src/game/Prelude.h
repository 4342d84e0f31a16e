#pragma once

// Lets game code use the engine and the libraries without naming their namespaces.

#include "engine/Engine.h"
#include "framework/OrvoLogger.h"

namespace Orvo::Reactive {
}
namespace Orvo::UI {
}
namespace Orvo::UICore {
}
namespace VarnekAudio {
}

namespace Dustreach {

using namespace Engine;
using namespace Orvo;
using namespace Orvo::Reactive;
using namespace Orvo::UI;
using namespace Orvo::UICore;
using namespace VarnekAudio;

}
