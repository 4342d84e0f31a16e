#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

class PlexoraPlatformManager;

struct PlexoraExceptionRecord {
    std::string scene;
    std::string exception;
    std::string stackTrace;

    void Describe(Fields& fields);
    bool operator==(const PlexoraExceptionRecord&) const = default;
};

/// Reports the exceptions that the frame loop catches: equal ones once, and at most every five seconds.
class PlexoraDebug final : public Object {
public:
    explicit PlexoraDebug(PlexoraPlatformManager& events);

    void Start();
    /// A report that comes too soon after the last sending goes out with a later one.
    void LogCallback(std::string_view exception, std::string_view stackTrace);

private:
    PlexoraPlatformManager& _events;
    float _lastEventTimestamp = 0.0f;
    std::vector<PlexoraExceptionRecord> _exceptionList;
};

}
