#pragma once

#include "engine/core/Enum.h"

namespace Dustreach::Gameplay {

/// The names by which tasks, windows and locks refer to scene objects. Points of interest end in POI.
// clang-format off
ENGINE_ENUM(TaskObjectId,
    None = 0,
    // Shared by the first locations
    HandCar = 1, WelcomeSign, Hat, BeachBox, HorseCart, FenceChain, Satchel, GateMine, Storage, HandCarPOI,
    NailPressPOI, HandCarHandlePOI, SwitchHandlePOI, BrokenRailwayPOI, RailwaySwitcherPOI, DynamiteDetonatorPOI,
    ExitLocationOnePOI, DynamiteDetonatePOI, PriestPOI, ChurchDoor = 20,
    // Miners town and prison
    ChurchGate = 100, HandCarHandle, RailSwitchHandle, Dynaminte, WoodStack, FenceNailArea, NailPress, TunnelCart,
    RailwaySwitcher, BrokenRailway, DynamiteDetonator, SafeDoors = 111, PrisonChair = 120, PrisonBed = 121,
    PrisonWall = 122,
    // Farm
    FarmTunnelRubble = 200, Camp, FallenWood, WindmillGate, Windmill = 204, WindmillValve = 206, Nailbox = 207,
    WoodSaw = 208, Bed = 210, HouseWall, HorseUpgrade1, HorseShoes, HorseSaddle, ExpeditionEntrance = 215,
    CampPOI = 250, FarmerPOI, WindmillPOI, WoodSawPOI, FarmerAfterFixWindmillPOI, HorsePOI, FarmerBeforeHouseFixPOI,
    HouseWallPOI, FarmerAfterHouseFixPOI, ExpeditionEnterPOI, HorseExitPOI, HorseAfterHelloPOI = 261,
    // Native camp
    CampNatives = 500, GateNatives, BrokenTent, Canoe, NativesTentPins, CrafterNativesMedicine, CrafterNativesRope,
    CrafterNativesLeather, SickHorseNatives, Bandage, CaveEntrance, CaveHook, CaveSpool, RootsCave, AlienTool1,
    CaveExitDoors, BrokenBridge, BridgeBolt, BridgePeg, HorseSaddleBags, UpgradeHorseNatives = 520,
    HorseAfterEnterPOI = 550, CompanionNativesPOI, CrafterNativesPOI, BrokenTentPOI, CaveEntrancePOI,
    CaveEntrancePullPOI, BridgePOI, UpgradeHorseNativesPOI, ExitLocationNativesPOI = 558,
    // Lumber yard
    CampLumberyard = 600, Toolbox, LumberjackFee, BlockerMetal, BlockerSteelGear, TrappedMailman, Ferry, Sawmill,
    SteamEngine, Furnace, BlockerForestGate = 610, AlienTool2 = 612, BlockerCaptainBoat, CaptainFee, RootsLumberyardOne,
    RootsLumberyardTwo = 616, LumberyardEntrancePOI = 650, TrappedMailmanPOI, TrappedMailmanMovePOI, FerryPlacePOI,
    SawmillPOI, NailpressWoodsawPOI, SteamEnginePOI, FurnacePOI, FerryCorePOI, FerryPOI, CaptainPOI,
    ExitLocationLumberyardPOI = 661,
    // Nearest town
    CampNearestTownOne = 700, CampNearestTownOnePOI, WantedTable, BlockerCart, Infestation1, BlockerTrainStationSign,
    Exit, EnterTheStation, ParkGates, AlienTool3, InspectCocoon, ScientistInCamp, ScientistTable, ScientistLagamine,
    WifeBroche, LocomotivePOI, Locomotive, SmelterPOI, Smelter, BrokenRailwayTown, TrainStartPOI, CorruptionFirst,
    Infestation2POI, FuelRefineryBuildPOI, FuelRefineryBuild, FuelRefinery, CorruptionSecond, BrokenTrainWheelPOI,
    SmelterWheel, CorruptionThird, TrainStart, ExitLocationNearestTownOnePOI, BoltPress, Canister = 733,
    // Town centre
    CampTownCenter = 800, BlockerSuitcase, L6Bridge1, Corruption1, Corruption2, Corruption3, Cow, HayWall, FarmerFee,
    MineEntranceContraption, MysticTriangle, ChurchGates, MysticTriangle2, L6Bridge2, ForceField, Dynamite3,
    BlockerSaloonDoors, MysticTriangle3 = 817, ExitTownCenterPOI = 849, CampTownCenterPOI, Bridge1POI, BarnDoorsPOI,
    TalkWithFarmer1POI, InspectCowPOI, TalkWithFarmerAfterCowResquePOI, BarnEnterPOI, BarnCocoonPOI, MineEntrancePOI,
    TalkWithFarmerAskingCowPOI, GetTheCowForMinePOI, PullTheCowPOI, Bridge2POI, PullBridgeContraptionPOI, ForcefieldPOI,
    ForcefieldExplodePOI, BlockerSaloonDoorsPOI = 866,
    // In several scenes
    CompanionHunter = 10000, CompanionMailman = 10001, AlienMinesCoreCrystal = 11000);
// clang-format on

}
