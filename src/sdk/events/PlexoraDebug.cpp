/*
 * Collects caught exceptions as records and sends them in batches as custom events. LogCallback
 * does the work as each exception arrives; no timer runs, so waiting records go out only with a
 * later call.
 */
#include "sdk/events/PlexoraDebug.h"

#include "sdk/events/CodePoints.h"
#include "sdk/events/PlexoraPlatformManager.h"

namespace Plexora {

namespace {

constexpr float SecondsBetweenReports = 5.0f;
/// Leaves room for the JSON around the texts within an event's context.
constexpr std::size_t MaxReportLength = 9'000;

PlexoraExceptionRecord MakeRecord(std::string_view exception, std::string_view stackTrace)
{
    // The three texts share one budget, and the braces spend it from left to right: after a scene
    // name of 5 characters and a message of 200, the stack trace may take 8,795.
    std::size_t budget = MaxReportLength;
    const auto take = [&budget](std::string_view text) {
        const std::string_view kept = CodePoints::First(text, budget);
        budget -= CodePoints::Count(kept);
        return std::string(kept);
    };
    const LoadedScene* scene = Scenes::Active();
    return {take(scene ? scene->Name() : std::string()), take(exception), take(stackTrace)};
}

}

void PlexoraExceptionRecord::Describe(Fields& fields)
{
    fields.Add("scene", scene);
    fields.Add("exception", exception);
    fields.Add("stackTrace", stackTrace);
}

PlexoraDebug::PlexoraDebug(PlexoraPlatformManager& events)
    : _events(events)
{
}

void PlexoraDebug::Start()
{
    // A caught C++ exception no longer knows where it was thrown.
    Application::Current().ExceptionCaught.Subscribe(
        this, [this](const std::string& message) { LogCallback(message, {}); });
}

void PlexoraDebug::LogCallback(std::string_view exception, std::string_view stackTrace)
{
    PlexoraExceptionRecord record = MakeRecord(exception, stackTrace);
    // Only waiting records are compared, so the same exception can be reported again after a
    // sending.
    if (std::ranges::find(_exceptionList, record) == _exceptionList.end()) {
        _exceptionList.push_back(std::move(record));
    }

    if (Time::UnscaledNow() - _lastEventTimestamp > SecondsBetweenReports) {
        _lastEventTimestamp = Time::UnscaledNow();
        // The list is emptied before the sending, so a call that arrives meanwhile adds to a fresh
        // list and not to the one being walked.
        for (const PlexoraExceptionRecord& waiting : std::exchange(_exceptionList, {})) {
            _events.SendCustomEvent({.name = "engine_exception", .context = ToJsonText(waiting)});
        }
    }
}

}
