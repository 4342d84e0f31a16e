#pragma once

#include "engine/widgets/Sprite.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/PartBinder.h"
#include "game/ui/mailman/MailmanNpcView.h"

namespace Dustreach {
class IModelsHolder;
struct MailmanSceneSettings;
}

namespace Engine {
class Image;
}

namespace Dustreach::UI {

struct MailmanLocationViewModel final : Object {
    /// The current location shows no crafters: they are a walk away.
    MailmanLocationViewModel(IModelsHolder& models, const MailmanSceneSettings& location, bool isCurrentLocation);

    Asset<Sprite> locationSprite;
    std::vector<Ref<MailmanNpcViewModel>> npcs;
};

/// One place on the mailman's map, with its crafters.
class MailmanLocationView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const Ref<MailmanLocationViewModel>& viewModel, IReactivePropertyObserver& observer);

private:
    Handle<Image> _locationImage;
    ViewRows<MailmanNpcView> _npcs;
};

}
