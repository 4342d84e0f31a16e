/*
 * Tracks whether one placement's video is ready and plays it on request, running the payment only
 * after a full watch.
 */
#include "game/ui/crafting/parts/RewardedVideo.h"

#include "game/bridges/PlexoraModel.h"

namespace Dustreach::UI {

RewardedVideo::RewardedVideo(PlexoraModel& plexora, AdPlacement placement)
    : _plexora(plexora)
    , _placement(placement)
    , _isLoading(!plexora.IsRewardedVideoAvailable(placement))
{
    // The event comes for other placements too; without the filter their videos would change this
    // button's loading state.
    plexora.RewardedAdHasBecameAvailable.Subscribe(this, [this](AdPlacement changed, bool isAvailable) {
        if (changed == _placement) {
            _isLoading.SetValue(!isAvailable);
        }
    });
}

void RewardedVideo::Show(Object* caller, std::function<void()> pay)
{
    if (_plexora.IsRewardedVideoAvailable(_placement)) {
        _plexora.ShowRewardedVideo(_placement, caller, [pay = std::move(pay)](bool wasWatched) {
            if (wasWatched) {
                pay();
            }
        });
    }
}

}
