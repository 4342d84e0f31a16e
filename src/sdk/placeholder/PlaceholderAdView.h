#pragma once

#include "engine/widgets/Sprite.h"
#include "sdk/Prelude.h"

namespace Engine {
class Image;
class Text;
}

namespace Plexora {

class TapTarget;

/// The card or the strip that stands in for an ad. A strip has only the tip.
class PlaceholderAdView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The tips go round, so any number will do.
    void ShowTip(std::size_t number);
    void ShowTimeLeft(float secondsLeft, float duration);
    /// The player has tapped the close button.
    [[nodiscard]] bool IsDismissed() const { return _isDismissed; }

private:
    struct Tip {
        std::string text;
        Asset<Sprite> picture;

        void Describe(Fields& fields);
    };

    struct Tips {
        std::vector<Tip> tips;

        void Describe(Fields& fields) { fields.Add("tips", tips); }
    };

    void OnCreate() override;

    Asset<Tips> _tips;
    Handle<Text> _tipLabel;
    Handle<Image> _tipPicture;
    Handle<Text> _timeLabel;
    Handle<Image> _progress;
    Handle<TapTarget> _closeButton;
    bool _isDismissed = false;
};

}
