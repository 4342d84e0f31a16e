#pragma once

#include "game/Prelude.h"

namespace Engine {
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach {

/// A banner that tells the player when the save can't be written, or could not be read. It stands outside the window
/// system, so that no loading screen or scene switch takes it away before it is read. The unreadable save is told of
/// again at each start until the player has had it before them for a while, or closed it.
class SaveNotice final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    [[nodiscard]] bool IsShowingUnreadableSave() const;
    [[nodiscard]] std::string PendingMessage() const;
    void Dismiss();

    Handle<SceneObject> _banner;
    Handle<Text> _label;
    Handle<UIButton> _closeButton;
    bool _isWriteErrorDismissed = false;
    bool _isUnreadableSaveDismissed = false;
    float _unreadableSaveShownSeconds = 0.0f;
};

}
