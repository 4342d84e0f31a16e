#pragma once

namespace Engine {

/// Much memory was freed in this frame, in blocks too small to go back to the system on their own: the heap hands its
/// free pages back at the end of the frame.
void GiveBackFreedMemory();

}
