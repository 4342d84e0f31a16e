#include "sdk/consent/GdprPopup.h"

#include "engine/platform/KeyValueStore.h"
#include "sdk/Plexora.h"
#include "sdk/PlexoraManager.h"
#include "sdk/TapTarget.h"

namespace Plexora {

namespace {

constexpr std::string_view ConsentKey = "GDPRConsent";
constexpr std::string_view TermsOfUseKey = "gdpr_term_of_use_link";
constexpr std::string_view PrivacyPolicyKey = "gdpr_privacy_policy_link";

const PlexoraLocalization& Texts()
{
    return PlexoraManager::Instance().Localization();
}

bool IsReleaseWindow()
{
    return !Texts().NoLocalizationKey(TermsOfUseKey) && !Texts().NoLocalizationKey(PrivacyPolicyKey);
}

/// The packaged configuration has both keys without addresses, and then those of the settings apply too.
void OpenURL(std::string_view key, const std::string& builtInAddress)
{
    const std::string address = Texts().NoLocalizationKey(key) ? std::string() : Texts().GetLocalizedText(key);
    OpenLink(address.empty() ? builtInAddress : address);
}

}

void GdprPopup::ShowPopup()
{
    IAdMediation& mediation = PlexoraManager::Instance().Mediation();
    if (mediation.IsUserInGdprRegion()) {
        mediation.ShowConsentFlowForExistingUser();
        return;
    }

    Handle<GdprPopup>& instance = PerRun<Handle<GdprPopup>>::Get();
    if (!instance) {
        instance = &Asset<Template>::Load("ui/sdk/GdprPopup")->Instantiate<GdprPopup>(&Scenes::KeptRoot());
        instance->Host().SetName("[GdprPopup]");
        instance->SwitchReleaseTestWindow(IsReleaseWindow());
    }
}

bool GdprPopup::GdprConsent()
{
    return KeyValueStore::Instance().GetInt(ConsentKey) == 1;
}

void GdprPopup::Describe(Fields& fields)
{
    fields.Add("releaseWindowWithAccept", _releaseWindowWithAccept);
    fields.Add("releaseWindowWithClose", _releaseWindowWithClose);
    fields.Add("testWindowWithAccept", _testWindowWithAccept);
    fields.Add("testWindowWithClose", _testWindowWithClose);
    fields.Add("acceptButtons", _acceptButtons);
    fields.Add("closeButtons", _closeButtons);
    fields.Add("termsOfUseLink", _termsOfUseLink);
    fields.Add("privacyPolicyLink", _privacyPolicyLink);
}

void GdprPopup::OnCreate()
{
    for (const Handle<TapTarget>& button : _acceptButtons) {
        button->Tapped.Subscribe(this, &GdprPopup::ClickAccept);
    }
    for (const Handle<TapTarget>& button : _closeButtons) {
        button->Tapped.Subscribe(this, &GdprPopup::Close);
    }
    const PlexoraSettings& settings = PlexoraManager::Instance().Settings();
    _termsOfUseLink->Tapped.Subscribe(this, [&settings] { OpenURL(TermsOfUseKey, settings.termsOfUse); });
    _privacyPolicyLink->Tapped.Subscribe(this, [&settings] { OpenURL(PrivacyPolicyKey, settings.privacyPolicy); });
}

void GdprPopup::SwitchReleaseTestWindow(bool isRelease)
{
    const Handle<SceneObject>& withClose = isRelease ? _releaseWindowWithClose : _testWindowWithClose;
    const Handle<SceneObject>& withAccept = isRelease ? _releaseWindowWithAccept : _testWindowWithAccept;
    (GdprConsent() ? withClose : withAccept)->SetActive(true);
}

void GdprPopup::ClickAccept()
{
    PlexoraManager::Instance().Mediation().SetHasUserConsent(true);
    KeyValueStore::Instance().SetInt(ConsentKey, 1);
    KeyValueStore::Instance().Flush();
    Close();
}

void GdprPopup::Close()
{
    Host().Destroy();
}

}
