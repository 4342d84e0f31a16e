/*
 * Declares the developer windows and views as lists of control names. Each constructor passes its
 * names to `DebugShell`, which keeps an empty handle for each and offers them as optional fields
 * in `Describe`. The windows are built on `UIEntity`, the views on `Component`; that base decides
 * what else `Describe` covers. None of the types adds behaviour of its own.
 */
#pragma once

#include "game/developer/DebugShell.h"
#include "ui-core/windows/UIEntity.h"

namespace Dustreach {

class DebugWindow final : public DebugShell<UIEntity> {
public:
    /* The names are the keys under which content refers to the controls, so a changed spelling
       here no longer matches that content. They must stay string literals, because the shell keeps
       views of the text and not copies. */
    DebugWindow()
        : DebugShell({"generalTab", "perksTab", "itemsTab", "savesTab", "generalToggle", "perksToggle", "itemsToggle",
            "savesToggle", "closeButton", "completeTaskButton", "completeSceneButton", "completeAlienMineButton",
            "crashButton", "saveButton", "loadButton", "resetSaveButton", "resetCloudSaveButton", "seeThroughToggle",
            "frameRateToggle", "interstitialStateToggle", "skipAdsToggle", "disableBannerToggle", "disableLogsToggle",
            "oneHitToggle", "allMinesToggle", "sceneSwitchView", "taskSwitchView", "addItemsView", "giveToolView",
            "spawnEnemyView", "addEquipmentView", "timeView", "currentTaskLabel", "perksLabel", "savesContainer",
            "saveItemTemplate", "scrollArea"})
    {
    }
};

class DebugAddEquipmentView final : public DebugShell<Component> {
public:
    DebugAddEquipmentView()
        : DebugShell({"itemIdList", "rarityList", "addButton"})
    {
    }
};

class DebugAddItemsView final : public DebugShell<Component> {
public:
    /* Kept as text, not as a number. */
    static constexpr std::string_view DefaultInputValue = "10";

    DebugAddItemsView()
        : DebugShell({"itemList", "amountField", "addButton", "categoryName"})
    {
    }
};

class DebugGiveToolView final : public DebugShell<Component> {
public:
    DebugGiveToolView()
        : DebugShell({"toolList", "giveButton"})
    {
    }
};

class DebugSaveItemView final : public DebugShell<Component> {
public:
    DebugSaveItemView()
        : DebugShell({"saveButton", "saveNameLabel"})
    {
    }
};

class DebugSceneSwitchView final : public DebugShell<Component> {
public:
    DebugSceneSwitchView()
        : DebugShell({"gameModeList", "loadButton"})
    {
    }
};

class DebugSpawnEnemyView final : public DebugShell<Component> {
public:
    static constexpr std::string_view DefaultInputValue = "1";

    DebugSpawnEnemyView()
        : DebugShell({"enemyList", "countField", "spawnButton"})
    {
    }
};

class DebugTaskSwitchView final : public DebugShell<Component> {
public:
    DebugTaskSwitchView()
        : DebugShell({"taskList", "switchButton"})
    {
    }
};

class DebugTimeView final : public DebugShell<Component> {
public:
    DebugTimeView()
        : DebugShell({"daysField", "hoursField", "minutesField"})
    {
    }
};

/* A window like `DebugWindow`, so it takes `UIEntity` as its base and that class's fields are
   described before the four controls. */
class LoggerWindow final : public DebugShell<UIEntity> {
public:
    LoggerWindow()
        : DebugShell({"closeButton", "copyHistoryButton", "titleRoot", "logLabel"})
    {
    }
};

/* Has no fields or controls, yet it is a type of its own and is registered under it in
   `RegisterDeveloperTypes`, as is `ScreenshotMaker`. */
class OnGUIDebugOverlay final : public Component {};

class ScreenshotMaker final : public Component {};

}
