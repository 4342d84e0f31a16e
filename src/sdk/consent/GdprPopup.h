#pragma once

#include "sdk/Prelude.h"

namespace Plexora {

class TapTarget;

/// Asks for the player's consent to the terms of use and the privacy policy, and links to both. It shows one of four
/// contents: by whether the configuration has the links (release) or not (test), and whether consent was given before.
class GdprPopup final : public Component {
public:
    /// In the region where the mediation service asks for consent itself, this opens that service's flow instead.
    static void ShowPopup();
    [[nodiscard]] static bool GdprConsent();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void SwitchReleaseTestWindow(bool isRelease);
    void ClickAccept();
    void Close();

    Handle<SceneObject> _releaseWindowWithAccept;
    Handle<SceneObject> _releaseWindowWithClose;
    Handle<SceneObject> _testWindowWithAccept;
    Handle<SceneObject> _testWindowWithClose;
    std::vector<Handle<TapTarget>> _acceptButtons;
    std::vector<Handle<TapTarget>> _closeButtons;
    Handle<TapTarget> _termsOfUseLink;
    Handle<TapTarget> _privacyPolicyLink;
};

}
