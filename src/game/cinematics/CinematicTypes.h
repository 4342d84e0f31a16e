/*
 * Declares the one call that registers the cinematic types.
 */
#pragma once

namespace Dustreach {

void RegisterCinematicTypes();

}
