/*
 * Tests HTTP transfers and the URL helpers against servers on this machine. Each HTTP test first
 * sets the servers' answers, then sends requests, and checks the response, the time taken or what
 * the servers received.
 */
#include "engine/platform/Http.h"

#include "engine/platform/Url.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace std::chrono_literals;

TEST(HttpTest, FollowsARedirectWithoutHandingTheTokenToAnotherServer)
{
    LoopbackServer first;
    LoopbackServer second;
    first.Redirect("/start", second.Url("/end"));
    second.Answer("/end", "howdy");

    const HttpTransfer transfer({.url = first.Url("/start"), .bearerToken = "secret"});
    // The transfer goes on by itself, so the test only polls, and reads the response once it is
    // done.
    while (!transfer.IsDone()) {
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_EQ(transfer.Response().body, "howdy");
    EXPECT_EQ(first.Requests().at(0).authorization, "Bearer secret");
    EXPECT_EQ(second.Requests().at(0).authorization, "");
}

TEST(HttpTest, BadServersAndAddressesFailWithoutABody)
{
    LoopbackServer server;
    server.Answer("/broken", "sorry", 500);
    server.Redirect("/circle", "/circle");
    server.Redirect("/to-file", "file:///etc/hostname");
    server.Hang("/hang");
    server.Flood("/flood");

    // Each address fails in its own way: an error status, an endless redirect, a redirect to a
    // file, the 300 ms timeout, the 1000-byte limit, a file address and an empty one.
    for (const std::string& url : {server.Url("/broken"), server.Url("/circle"), server.Url("/to-file"),
             server.Url("/hang"), server.Url("/flood"), std::string("file:///etc/hostname"), std::string()}) {
        const HttpResponse response = HttpGetBlocking({.url = url, .timeout = 300ms, .maxBodyBytes = 1000});
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST(HttpTest, AnAbandonedTransferDoesNotWaitForItsTimeout)
{
    LoopbackServer server;
    server.Hang("/hang");
    const auto start = std::chrono::steady_clock::now();
    {
        const HttpTransfer transfer({.url = server.Url("/hang"), .timeout = 60s});
        // Leaving the block before the request has arrived would not test a transfer that is under
        // way.
        while (server.Requests().empty()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    // Half the timeout: waiting it out would take 60 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST(UrlTest, AcceptsOnlyWebAddressesAndEscapesValues)
{
    EXPECT_TRUE(Url::IsWebAddress("HTTPS://example.org/a?b=c"));
    for (const char* url : {"", "https://", "ftp://example.org", "--help", "http://example.org/a b", "http://a\nb"}) {
        EXPECT_FALSE(Url::IsWebAddress(url)) << url;
    }
    // The é is two bytes in UTF-8, each escaped by itself.
    EXPECT_EQ(Url::Escape("a-1 &b=/é"), "a-1%20%26b%3D%2F%C3%A9");
}
