/*
 * Describes the machine, and hands text, links and files to the desktop through SDL. The memory
 * sizes and the last opened address are kept per run; the sizes are defaults or set values, not
 * measurements. Without a window nothing reaches the desktop, but `OpenUrl` and `OpenFile` still
 * record the address and report success.
 */
#include "engine/platform/Device.h"

#include "engine/platform/GlContext.h"
#include "engine/platform/Url.h"

#include <SDL.h>
#include <sys/utsname.h>

namespace Engine::Device {

namespace {

struct State {
    int systemMegabytes = 8192;
    int graphicsMegabytes = 4096;
    std::string lastOpenedUrl;
};

State& Current()
{
    return PerRun<State>::Get();
}

template <class T>
std::unique_ptr<T, void (*)(void*)> OwnedBySdl(T* memory)
{
    return {memory, SDL_free};
}

utsname SystemNames()
{
    // Zeroed, so that the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

bool IsWebLink(std::string_view url)
{
    // Unsigned, or the bytes of UTF-8 letters could be negative and pass for control characters.
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; });
    return (url.starts_with("http://") || url.starts_with("https://")) && !hasControlCharacter;
}

}

int SystemMemoryMegabytes()
{
    return Current().systemMegabytes;
}

int GraphicsMemoryMegabytes()
{
    return Current().graphicsMegabytes;
}

void SetMemoryMegabytes(int system, int graphics)
{
    Current().systemMegabytes = system;
    Current().graphicsMegabytes = graphics;
}

std::string ModelName()
{
    return fmt::format("{} {}", SDL_GetPlatform(), SystemNames().machine);
}

std::string OperatingSystem()
{
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string LanguageCode()
{
    const auto locales = OwnedBySdl(SDL_GetPreferredLocales());
    // The first entry is the most preferred. It is copied, as the list is freed on return.
    const std::string language = locales && locales->language ? locales->language : "";
    // A three-letter code, or no list at all, gives "en".
    return language.size() == 2 ? language : "en";
}

void SetClipboard(const std::string& text)
{
    if (GlContext::HasWindow()) {
        SDL_SetClipboardText(text.c_str());
    }
}

bool OpenUrl(const std::string& url)
{
    if (!IsWebLink(url)) {
        return false;
    }
    Current().lastOpenedUrl = url;
    // SDL hands the link to the system's opener as one argument; no shell reads it.
    return !GlContext::HasWindow() || SDL_OpenURL(url.c_str()) == 0;
}

bool OpenFile(const std::filesystem::path& file)
{
    std::error_code error;
    // With an error code, a missing file ends in false rather than an exception.
    const std::filesystem::path absolute = std::filesystem::canonical(file, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        return false;
    }
    std::string url = "file://";
    for (const auto& part : absolute.relative_path()) {
        url += "/" + Url::Escape(part.string());
    }
    Current().lastOpenedUrl = url;
    return !GlContext::HasWindow() || SDL_OpenURL(url.c_str()) == 0;
}

const std::string& LastOpenedUrl()
{
    return Current().lastOpenedUrl;
}

}
