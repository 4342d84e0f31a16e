/*
 * Checks that only web links are opened, and that a refused one doesn't replace the last opened
 * address.
 */
#include "engine/platform/Device.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebLinks)
{
    EXPECT_TRUE(Device::OpenUrl("https://example.org/help?a=1&b=$(x)"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "http://a\nb"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_EQ(Device::LastOpenedUrl(), "https://example.org/help?a=1&b=$(x)");
}

}
