#pragma once

namespace Orvo::UICore {

enum class ActionOnOthers { None, ReleaseAll, HideAll };

/// What showing a window does to those already in the stack. A "cut" skips the top one's hide transition.
struct ShowInHierarchyStrategy {
    ActionOnOthers actionOnOthers;
    bool preserveCurrentRoot;
    bool playPreviousEntityHideTransition;

    static const ShowInHierarchyStrategy OnTop, HideAll, HideAllCut, ReleaseAll, ReleaseAllCut, ReleaseAllExceptRootCut;
};

inline constexpr ShowInHierarchyStrategy ShowInHierarchyStrategy::OnTop{ActionOnOthers::None, false, false};
inline constexpr ShowInHierarchyStrategy ShowInHierarchyStrategy::HideAll{ActionOnOthers::HideAll, false, true};
inline constexpr ShowInHierarchyStrategy ShowInHierarchyStrategy::HideAllCut{ActionOnOthers::HideAll, false, false};
inline constexpr ShowInHierarchyStrategy ShowInHierarchyStrategy::ReleaseAll{ActionOnOthers::ReleaseAll, false, true};
inline constexpr ShowInHierarchyStrategy ShowInHierarchyStrategy::ReleaseAllCut{
    ActionOnOthers::ReleaseAll, false, false};
inline constexpr ShowInHierarchyStrategy ShowInHierarchyStrategy::ReleaseAllExceptRootCut{
    ActionOnOthers::ReleaseAll, true, false};

/// What comes back when a window is hidden: the one below it, or all of them. A "cut" skips the show transition.
struct HideInHierarchyStrategy {
    bool showOthers;
    bool playShowTransitionForPreviousEntity;

    static const HideInHierarchyStrategy DefaultCut, Default, ActivateAllPreviousCut, ActivateAllPrevious;
};

inline constexpr HideInHierarchyStrategy HideInHierarchyStrategy::DefaultCut{false, false};
inline constexpr HideInHierarchyStrategy HideInHierarchyStrategy::Default{false, true};
inline constexpr HideInHierarchyStrategy HideInHierarchyStrategy::ActivateAllPreviousCut{true, false};
inline constexpr HideInHierarchyStrategy HideInHierarchyStrategy::ActivateAllPrevious{true, true};

struct FlatShowStrategy {
    bool fullScreen;

    static const FlatShowStrategy Default;
};

inline constexpr FlatShowStrategy FlatShowStrategy::Default{true};

}
