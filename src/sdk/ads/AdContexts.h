#pragma once

#include "sdk/ads/IAdMediation.h"

/// The JSON texts that describe an ad in its analytics events.
namespace Plexora::AdContexts {

[[nodiscard]] std::string Loaded(const AdInfo& ad);
[[nodiscard]] std::string Ad(std::string_view placement, const AdInfo& ad);
[[nodiscard]] std::string Error(const AdError& error);
/// Like `Error`, but the server expects the latency of this one as a text.
[[nodiscard]] std::string RewardedLoadFailure(const AdError& error);
[[nodiscard]] std::string Waterfall(const WaterfallInfo& waterfall);
[[nodiscard]] std::string Networks(const std::vector<MediatedNetwork>& networks);

}
