#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

struct BidRequest {
    std::string slotId;
    int width = 0;
    int height = 0;
    bool isVideo = false;
};

struct BidError {
    int code = 0;
    std::string message;
};

struct BidAnswer {
    /// What the mediation service is to be told: the bid, or the details of the error.
    std::string payload;
    std::optional<BidError> error;
};

/// The mediation's add-on that asks advertisers for a price before the first ad of a format is loaded.
class IAdBidding : public Object {
public:
    virtual void Start(const std::string& appId) = 0;
    /// Ends when the add-on has filled in its answer. Both are held by value, so that the request outlives its caller.
    virtual Routine RequestBid(BidRequest request, std::shared_ptr<BidAnswer> answer) = 0;
};

/// Nobody bids for a placeholder.
class NoAdBidding final : public IAdBidding {
public:
    void Start(const std::string&) override {}
    Routine RequestBid(BidRequest, std::shared_ptr<BidAnswer> answer) override
    {
        co_await NextFrame();
        answer->error = BidError{.code = 1, .message = "No bids on this platform"};
    }
};

}
