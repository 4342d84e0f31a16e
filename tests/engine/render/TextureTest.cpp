#include "engine/render/Texture.h"
#include "engine/platform/GlContext.h"
#include "support/EngineTest.h"

#include <fstream>

using namespace Engine;

namespace {

/// A field of the process's status in bytes, such as "VmHWM"; 0 where the system has no such file.
double StatusBytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) * 1024.0;
        }
    }
    return 0.0;
}

/// Starts the process's peak of resident memory again from what it holds now; false where that can't be done.
bool RestartPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good() && StatusBytes("VmHWM") > 0.0;
}

using TextureTest = EngineTest;

TEST_F(TextureTest, AMipmappedPictureGoesToTheDriverWithoutASecondCopyOfItsBaseLevel)
{
    constexpr int Width = 4096;
    constexpr int Height = 2048;
    constexpr double BaseLevel = 4.0 * Width * Height;
    constexpr double AllLevels = BaseLevel * 4.0 / 3.0;
    Ref<Texture> texture =
        Make<Texture>(Bitmap(Width, Height, {0.3f, 0.5f, 0.7f, 1.0f}), TextureOptions{.hasMipmaps = true});
    // The driver's first mipmaps make its own programs for them, which a small picture pays for.
    Make<Texture>(Bitmap(16, 16), TextureOptions{.hasMipmaps = true})->Bind();
    if (!GlContext::Current().IsSoftware() || !RestartPeak()) {
        GTEST_SKIP()
            << "only a driver that draws on the processor keeps its pictures where the process's memory shows them";
    }
    const double before = StatusBytes("VmRSS");

    texture->Bind();

    // A driver that stores the base level alone first, and then moves it into room for every level, holds it twice.
    EXPECT_LT(StatusBytes("VmHWM") - before, AllLevels + BaseLevel / 2.0);
}

}
