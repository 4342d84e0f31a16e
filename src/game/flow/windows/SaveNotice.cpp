/*
 * Picks at most one message a frame from what `KeyValueStore` reports, and shows or hides the
 * banner by it. An unreadable save goes before a write error, and the close button acts on
 * whichever has precedence. What was closed is remembered in two separate flags.
 */
#include "game/flow/windows/SaveNotice.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/widgets/Text.h"
#include "ui-core/buttons/UIButton.h"

namespace Dustreach {

namespace {

// How long the unreadable save's notice must have stood on screen before a later start may leave it out.
constexpr float UnreadableSaveReadingSeconds = 10.0f;

}

void SaveNotice::Describe(Fields& fields)
{
    fields.Add("banner", _banner);
    fields.Add("label", _label);
    fields.Add("closeButton", _closeButton);
}

void SaveNotice::OnCreate()
{
    _closeButton->OnClick.Subscribe(this, &SaveNotice::Dismiss);
}

void SaveNotice::Update()
{
    // Once saving works again, its next failure is news.
    if (!KeyValueStore::Instance().WriteError()) {
        _isWriteErrorDismissed = false;
    }
    const std::string message = PendingMessage();
    _banner->SetActive(!message.empty());
    _label->SetText(message);
    if (IsShowingUnreadableSave()) {
        // Unscaled time goes on while the game's time is slowed or stopped. At 60 frames a second
        // the limit is reached after about 600 frames.
        _unreadableSaveShownSeconds += Time::UnscaledDelta();
        if (_unreadableSaveShownSeconds >= UnreadableSaveReadingSeconds) {
            KeyValueStore::Instance().ForgetUnreadableSave();
        }
    }
}

bool SaveNotice::IsShowingUnreadableSave() const
{
    return KeyValueStore::Instance().UnreadableSave() && !_isUnreadableSaveDismissed;
}

std::string SaveNotice::PendingMessage() const
{
    const auto& store = KeyValueStore::Instance();
    if (IsShowingUnreadableSave()) {
        return fmt::format("Your saved game could not be read, so a new one has begun. The old file is kept as {}.",
            store.UnreadableSave()->filename().string());
    }
    if (store.WriteError() && !_isWriteErrorDismissed) {
        return fmt::format("Your progress can't be saved: {}. The game will keep trying.", *store.WriteError());
    }
    // The empty text is what makes `Update` hide the banner.
    return {};
}

void SaveNotice::Dismiss()
{
    if (IsShowingUnreadableSave()) {
        // The flag alone takes this notice down for good in this component, and lets a waiting
        // write error show next.
        _isUnreadableSaveDismissed = true;
        KeyValueStore::Instance().ForgetUnreadableSave();
    } else {
        _isWriteErrorDismissed = true;
    }
}

}
