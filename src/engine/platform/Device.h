#pragma once

#include "engine/Engine.h"

namespace Engine {

/// What the machine is and what it offers. None of it needs a window.
namespace Device {

/// Until a window has measured them, both are those of a well-equipped phone, the same on every machine.
[[nodiscard]] int SystemMemoryMegabytes();
[[nodiscard]] int GraphicsMemoryMegabytes();
/// Called by the window, or by a test in its place.
void SetMemoryMegabytes(int system, int graphics);

[[nodiscard]] std::string ModelName();
/// Such as "Linux 6.1.0".
[[nodiscard]] std::string OperatingSystem();
/// The player's language as a two-letter code; "en" when the system names none.
[[nodiscard]] std::string LanguageCode();

void SetClipboard(const std::string& text);

/// Opens an http or https link in the browser; anything else is refused with false.
/// Without a window the link is only remembered.
bool OpenUrl(const std::string& url);
/// Opens a file of the game's own, such as a page shipped with it, with what the system opens such files with; false
/// when there is no such file. Without a window its link is only remembered.
bool OpenFile(const std::filesystem::path& file);
[[nodiscard]] const std::string& LastOpenedUrl();

}

}
