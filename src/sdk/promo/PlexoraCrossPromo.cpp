/*
 * Takes the list of promoted games, gives its items store addresses and local icons, and holds the
 * list back while downloads are counted in _remainingDownloads. An icon found in the data folder
 * is used at once, and each of the others is fetched by its own routine. An item's icon is first a
 * web address and later a file path.
 */
#include "sdk/promo/PlexoraCrossPromo.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Url.h"
#include "engine/render/Bitmap.h"
#include "sdk/PlexoraSettings.h"

namespace Plexora {

namespace {

/// An app's id comes from the server and names a file, so it must not lead out of the icon folder.
bool IsPlainFileName(std::string_view name)
{
    // The length is given because the text holds a zero character, at which the view would
    // otherwise end.
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name.find_first_of(Forbidden) == name.npos && name.find("..") == name.npos;
}

bool TrySaveIcon(const std::string& bytes, const std::filesystem::path& file)
{
    try {
        // Decoding comes first, so bytes that are no picture leave neither a folder nor a file
        // behind.
        const Bitmap icon = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        std::filesystem::create_directories(file.parent_path());
        icon.SavePng(file);
        return true;
    } catch (const std::exception& error) {
        Log::Info("No icon for {}: {}", file.stem().string(), error.what());
        return false;
    }
}

}

PlexoraCrossPromo::PlexoraCrossPromo(const PlexoraSettings& settings)
    : _settings(settings)
{
}

void PlexoraCrossPromo::Init(PlexoraCrossPromoData data)
{
    // The list is stored before the loop because the routines keep pointers into it. It must not
    // grow or be replaced while a download runs.
    _localPromoData = std::move(data);
    for (PlexoraCrossPromoItem& item : _localPromoData.crossPromo) {
        if (IsPlainFileName(item.appId)) {
            Prepare(item);
        }
    }
}

const PlexoraCrossPromoData* PlexoraCrossPromo::GetCrossPromoData() const
{
    return !_localPromoData.crossPromo.empty() && _remainingDownloads == 0 ? &_localPromoData : nullptr;
}

void PlexoraCrossPromo::Prepare(PlexoraCrossPromoItem& item)
{
    if (!_settings.storePage.empty()) {
        item.storeUrl = _settings.storePage + "?id=" + Url::Escape(item.appId);
    }

    const std::filesystem::path file = DataFolder::PathOf("plexoraPromo") / (item.appId + ".png");
    // An error in the lookup counts as a missing file and leads to a download.
    if (std::error_code error; std::filesystem::exists(file, error)) {
        item.icon = file.string();
    } else {
        StartRoutine(this, DownloadIcon(&item, file));
    }
}

Routine PlexoraCrossPromo::DownloadIcon(PlexoraCrossPromoItem* item, std::filesystem::path file)
{
    ++_remainingDownloads;
    const HttpTransfer transfer(_settings.PublicRequest(item->icon));
    while (!transfer.IsDone()) {
        co_await NextFrame();
    }
    if (transfer.Response().Succeeded() && TrySaveIcon(transfer.Response().body, file)) {
        item->icon = file.string();
    }
    // A failed download counts down too, so one missing icon can't hold the list back; its item
    // keeps the web address.
    --_remainingDownloads;
}

}
