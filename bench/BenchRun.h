#pragma once

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

/// A fresh engine for one workload, with a fixed seed and frames of a fixed length.
class BenchRun {
public:
    void RunFrame() { _application.RunFrame(FrameSeconds); }

private:
    static constexpr float FrameSeconds = 1.0f / 90.0f;

    Engine::Application _application{{.seed = 1, .logSink = Engine::Log::WriteToStandardError}};
};
