#pragma once

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

/// A fresh engine for one workload, with a fixed seed and frames of a fixed length.
class BenchRun {
public:
    static constexpr float FrameSeconds = 1.0f / 90.0f;

    BenchRun() = default;
    /// For a workload that keeps files: its own folder, in place of the player's.
    explicit BenchRun(std::filesystem::path dataFolder)
        : _application({.dataFolder = std::move(dataFolder), .seed = 1, .logSink = Engine::Log::WriteToStandardError})
    {
    }

    void RunFrame() { _application.RunFrame(FrameSeconds); }

private:
    Engine::Application _application{{.seed = 1, .logSink = Engine::Log::WriteToStandardError}};
};
