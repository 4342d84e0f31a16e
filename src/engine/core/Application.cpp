#include "engine/core/Application.h"

#include "engine/core/Asset.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Time.h"

#include <atomic>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>

namespace Engine {

namespace {

struct FreedMemory {
    bool isDue = false;
};

// The one mutable static: everything else that is reached statically hangs from it.
Application* current = nullptr;
thread_local bool isMainThread = false;

std::string DescribeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An exception of an unknown type.";
    }
}

}

Application::Application(RunOptions options)
    : _options(std::move(options))
{
    if (current) {
        throw std::logic_error("An Application is already running; end it before starting another.");
    }
    _options.contentFolders.push_back(ProgramFolder() / "content");
    _options.contentFolders.push_back(ProgramFolder() / "baked");
    current = this;
    isMainThread = true;
#ifdef __GLIBC__
    // A large block, such as a picture on its way to the GPU, goes back to the system once it is freed. Left to
    // itself, the allocator raises this bound after the first such block, and the heap holds the rest for good.
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

Application::~Application()
{
    ShuttingDown.RaiseGuarded();
    do {
        Graveyard::FreeAll();
        // Assets go as soon as their last user has, while the devices that hold their data still stand.
        Assets::FreeUnused();
        if (!_states.IsEmpty()) {
            _states.DestroyNewest();
        }
    } while (!_states.IsEmpty() || !_buried.empty());
    current = nullptr;
    isMainThread = false;
}

Application& Application::Current()
{
    if (!current) {
        throw std::logic_error("No Application is running; make one first (in a test, derive from EngineTest).");
    }
    return *current;
}

bool Application::Exists()
{
    return current != nullptr;
}

std::filesystem::path Application::ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Application::IsMainThread()
{
    return isMainThread;
}

void Application::RunFrame(float seconds)
{
    Time::Advance(seconds);
    for (const Event<>& phase : _phases) {
        phase.RaiseGuarded();
    }
    Graveyard::FreeAll();
    if (FreedMemory* freed = PerRun<FreedMemory>::Find(); freed && std::exchange(freed->isDue, false)) {
        GiveBackFreedMemoryNow();
    }
}

void Application::SetFocus(bool hasFocus)
{
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) {
        FocusChanged.RaiseGuarded(hasFocus);
    }
}

void Application::SetPaused(bool isPaused)
{
    if (std::exchange(_isPaused, isPaused) != isPaused) {
        PauseChanged.RaiseGuarded(isPaused);
    }
}

void Application::Quit()
{
    if (!std::exchange(_hasQuit, true)) {
        Quitting.RaiseGuarded();
    }
}

void GiveBackFreedMemory()
{
    PerRun<FreedMemory>::Get().isDue = true;
}

void GiveBackFreedMemoryNow()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Event<>& Frame::On(Phase phase)
{
    return Application::Current()._phases[static_cast<std::size_t>(phase)];
}

void ReportCurrentException() noexcept
{
    const std::string message = DescribeCurrentException();
    Log::Error("Exception: {}", message);
    if (!Application::IsMainThread()) {
        return;
    }
    ++current->_exceptionCount;
    // A listener that throws must not be told of its own exception for ever.
    if (!std::exchange(current->_isReportingException, true)) {
        current->ExceptionCaught.RaiseGuarded(message);
        current->_isReportingException = false;
    }
}

RunStates& RunStates::Current()
{
    return Application::Current()._states;
}

std::size_t RunStates::NewSlot()
{
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void RunStates::Add(std::size_t slot, void* state, void (*destroy)(void*))
{
    _bySlot.at(slot) = state;
    _inOrder.push_back({slot, destroy});
}

void RunStates::DestroyNewest()
{
    const Entry entry = _inOrder.back();
    _inOrder.pop_back();
    entry.destroy(std::exchange(_bySlot[entry.slot], nullptr));
}

}
