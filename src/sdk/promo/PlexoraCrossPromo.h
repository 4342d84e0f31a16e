#pragma once

#include "sdk/promo/PlexoraCrossPromoData.h"

namespace Plexora {

struct PlexoraSettings;

/// Offers the list of promoted games once their icons are in the data folder. An icon is downloaded only once.
class PlexoraCrossPromo final : public Object {
public:
    explicit PlexoraCrossPromo(const PlexoraSettings& settings);

    void Init(PlexoraCrossPromoData data);
    /// Null while icons are being downloaded, and when nothing is promoted.
    [[nodiscard]] const PlexoraCrossPromoData* GetCrossPromoData() const;

private:
    void Prepare(PlexoraCrossPromoItem& item);
    Routine DownloadIcon(PlexoraCrossPromoItem* item, std::filesystem::path file);

    const PlexoraSettings& _settings;
    PlexoraCrossPromoData _localPromoData;
    int _remainingDownloads = 0;
};

}
