#pragma once

#include "engine/core/Enum.h"

namespace Dustreach::Gameplay {

/// Everything that is repaired or built with items. The numbers are in saves, so none may change.
// clang-format off
ENGINE_ENUM(UpgradableObjectId,
    HandCar = 0, RailwaySwitcher = 1, BrokenRailway = 2, DynamiteDetonator = 3, FakeCamp = 4, FakeHorse = 5,
    Windmill = 6, HouseWall = 7, FarmGates = 8, FakeCampNatives = 9, BrokenTent = 10, SickHorseNatives = 11,
    CaveEntrance = 12, BrokenBridge = 13, UpgradeHorseNatives = 14, FakeCampLumberyard = 15, LumberyardEntranceFee = 16,
    LumberyardTrappedMan = 17, LumberyardFerry = 18, LumberyardSawmill = 19, LumberyardSteamEngine = 20,
    LumberyardFurnace = 21, LumberyardCaptainFee = 22, RootsBlockerNativesOne = 23, LumberyardRootsBlockerOne = 24,
    LumberyardRootsBlockerTwo = 25, NearestTownRootsBlockerOne = 30, NearestTownRootsBlockerTwo = 31,
    NearestTownRootsBlockerThree = 32, FakeCampNearestTownOne = 33, NearestTownScientistTable = 34, Locomotive = 35,
    Smelter = 36, BrokenRailwayTown = 37, FuelRefineryBuild = 38, TrainStart = 39, FakeCampTownCenter = 50,
    L6Bridge1 = 51, L6RootsBlocker1 = 52, L6RootsBlocker2 = 53, L6RootsBlocker3 = 54, BarnDoors = 55, Cow = 56,
    FarmerFee = 57, MineEntranceCow = 58, MineEntranceContraption = 59, L6Bridge2 = 60, ForceField = 61,
    SaloonDoors = 62, SaloonWall = 63, CompanionHunter = 1000, CompanionMailman = 1001);
// clang-format on

}
