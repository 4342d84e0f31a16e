/*
 * Collects how long frames took and what they cost to draw, then sums them up as one JSON object.
 * Start empties the samples and maxima and opens the measurement, and Add drops a duration that
 * arrives outside it. Stop closes the measurement and works on a sorted copy, so that mean,
 * percentile and maximum come from the same samples.
 */
#include "playtest/FrameMeter.h"

#include <fstream>

namespace Playtest {

namespace {

constexpr double Percentile = 0.99;

/// A field of /proc/self/status, such as "VmRSS", in megabytes; 0 where the system has no such file.
double StatusMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, so that a longer field name with the same start is not
        // taken. The file gives kilobytes: 204800 becomes 200.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
        }
    }
    return 0.0;
}

double Round(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

}

void FrameMeter::Start(bool isDrawing)
{
    _isDrawing = isDrawing;
    _frameMilliseconds.clear();
    _mostDrawn = {};
    _startedAt = Clock::now();
    _isMeasuring = true;
}

void FrameMeter::AddDrawn(const FrameStatistics& drawn)
{
    // Each maximum is kept by itself, so the three may come from different frames.
    _mostDrawn.triangles = std::max(_mostDrawn.triangles, drawn.triangles);
    _mostDrawn.shadowTriangles = std::max(_mostDrawn.shadowTriangles, drawn.shadowTriangles);
    _mostDrawn.drawCalls = std::max(_mostDrawn.drawCalls, drawn.drawCalls);
}

void FrameMeter::Add(Clock::duration frame)
{
    if (_isMeasuring) {
        _frameMilliseconds.push_back(std::chrono::duration<double, std::milli>(frame).count());
    }
}

Json FrameMeter::Stop(float gameSeconds)
{
    _isMeasuring = false;
    std::vector<double> sorted = _frameMilliseconds;
    std::ranges::sort(sorted);
    const double sum = std::accumulate(sorted.begin(), sorted.end(), 0.0);
    // The index is cut to a whole number and held below the size: 250 frames give 247.5, so
    // sorted[247], the third longest. No frames give 0.
    const auto at = [&](double share) {
        return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * sorted.size()))];
    };
    Json result = Json::MakeObject();
    result.Set("frames", static_cast<int>(sorted.size()));
    result.Set("meanMs", Round(sorted.empty() ? 0.0 : sum / static_cast<double>(sorted.size())));
    result.Set("p99Ms", Round(at(Percentile)));
    result.Set("maxMs", Round(sorted.empty() ? 0.0 : sorted.back()));
    result.Set("wallSeconds", Round(std::chrono::duration<double>(Clock::now() - _startedAt).count()));
    result.Set("gameSeconds", Round(gameSeconds));
    result.Set("residentMegabytes", Round(StatusMegabytes("VmRSS")));
    result.Set("peakResidentMegabytes", Round(StatusMegabytes("VmHWM")));
    if (_isDrawing) {
        result.Set("triangles", _mostDrawn.triangles);
        result.Set("shadowTriangles", _mostDrawn.shadowTriangles);
        result.Set("drawCalls", _mostDrawn.drawCalls);
    }
    return result;
}

}
