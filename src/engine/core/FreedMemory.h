#pragma once

namespace Engine {

/// Much memory was freed in this frame, in blocks too small to go back to the system on their own: the heap hands its
/// free pages back at the end of the frame.
void GiveBackFreedMemory();
/// Hands the heap's free pages back to the system now, for work that frees much in small blocks while it makes room
/// for as much again: the landscape's cells as they are joined into its tiles.
void GiveBackFreedMemoryNow();

}
