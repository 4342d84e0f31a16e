#pragma once

#include "engine/animation/Tween.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "game/ui/hud/notifications/NotificationViewModel.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}

namespace Orvo::UI {
class UIButton;
}

namespace Dustreach::UI {

/// The strip that slides in from the left when some work is done. A tap on it shows where.
class NotificationView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<NotificationViewModel> viewModel, IReactivePropertyObserver& observer);

private:
    void OnCreate() override;
    void OnDisable() override { Remove(); }
    void SlideIn();
    void SlideOut();
    void Remove();
    [[nodiscard]] float OffScreenX() const;

    Handle<RectTransform> _root;
    Handle<CanvasGroup> _canvasGroup;
    Handle<UIButton> _showButton;
    Handle<Image> _icon;
    Handle<Text> _label;
    Tween _animation;
    Ref<NotificationViewModel> _viewModel;
};

}
