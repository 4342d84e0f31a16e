#pragma once

namespace Engine {

/// Lets content name the engine's components and records.
void RegisterEngineTypes();

}
