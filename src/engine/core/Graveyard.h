#pragma once

namespace Engine {

class Object;

/// Holds the memory of objects that nobody owns any more until the frame is over.
class Graveyard {
public:
    static void Bury(Object& object);
    /// Also frees whatever the freed objects were the last to own.
    static void FreeAll();
};

}
