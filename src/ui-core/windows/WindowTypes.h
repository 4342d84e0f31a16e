/*
 * Declares the call that registers window and transition types.
 */
#pragma once

namespace Orvo::UICore {

void RegisterWindowTypes();

}
