#pragma once

#include "engine/core/Enum.h"

namespace Dustreach {

/// Everything that a player can own. The numbers are in saves and the names in remote settings, so neither may change.
/// The blocks are only a convention: an item's category comes from the catalogue.
// clang-format off
ENGINE_ENUM(ItemId,
    Undefined = 0,
    // Resources and keys
    Wood = 10, Herb = 11, Pelt = 12, Aluminum = 15, Tin = 16, Steel = 17, Iron = 18, Glass = 20, Cloth = 30, Fiber = 31,
    Leather = 32, Nail = 40, Plank = 41, KeySilver = 42, KeyGold = 43, Rope = 44, Medicine = 45, Coal = 46, Poison = 47,
    UnrefinedFuel = 48, RefinedFuel = 49, Bolt = 50, AlienMetal = 51,
    // The main tool, by tier and level
    GatheringToolT0L0 = 99, GatheringToolT1L1 = 100, GatheringToolT1L2 = 101, GatheringToolT1L3 = 102,
    GatheringToolT1L4 = 103, GatheringToolT2L1 = 104, GatheringToolT2L2 = 105, GatheringToolT2L3 = 106,
    GatheringToolT2L4 = 107, GatheringToolT3L1 = 108, GatheringToolT3L2 = 109, GatheringToolT3L3 = 110,
    GatheringToolT3L4 = 111, GatheringToolT4L1 = 112, GatheringToolT4L2 = 113, GatheringToolT4L3 = 114,
    GatheringToolT4L4 = 115, GatheringToolT5L1 = 116, GatheringToolT5L2 = 117, GatheringToolT5L3 = 118,
    GatheringToolT5L4 = 119, GatheringToolT6L1 = 120, GatheringToolT6L2 = 121, GatheringToolT6L3 = 122,
    GatheringToolT6L4 = 123, GatheringToolT7L1 = 124, GatheringToolT7L2 = 125, GatheringToolT7L3 = 126,
    GatheringToolT7L4 = 127, GatheringToolT8L1 = 128, GatheringToolT8L2 = 129, GatheringToolT8L3 = 130,
    GatheringToolT8L4 = 131,
    // The flamethrower
    FlameThrowerT0L0 = 170,
    // Story items and unique parts
    HandCarHandle = 202, RailwaySwitchHandle = 203, Dynamite = 204, WindmillWing = 205, WindmillValve = 206,
    Nailbox = 207, HorseShoes = 208, HorseSaddle = 209, NativesTentPins = 210, Bandage = 211, CaveHook = 212,
    CaveSpool = 213, AlienTool1 = 214, BridgeBolt = 215, BridgePeg = 216, HorseSaddleBags = 217, Toolbox = 218,
    MailmanTrappedChain = 219, MailmanTrappedHook = 220, SawmillwCogwheel = 221, SawmillDisc = 222,
    SteamEngineSheet = 223, SteamEnginePipe = 224, Oil = 225, AlienTool2 = 226, FerrySpool = 227, CaptainPipe = 228,
    NearestTownCampWashstand = 229, AlienTool3 = 230, ScientistLagamine = 231, WifeBroche = 232,
    FuelRefineryFurnace = 233, FuelRefineryPipeline = 234, SmelterHandle = 235, SmelterGutter = 236, SmelterWheel = 237,
    TrainMetalSheet = 238, TrainChimney = 239, TrainSteamGauge = 240, CampBagOfFlour = 241, L6Bridge1Item1 = 242,
    L6Bridge1Item2 = 243, L6CowContraptionItem1 = 244, L6CowContraptionItem2 = 245, L6MineContraptionItem1 = 246,
    L6MineContraptionItem2 = 247, L6Bridge2Item1 = 248, L6Bridge2Item2 = 249, L6WaterBottle = 250, MysticTriangle = 251,
    NearestTownDynamite = 252,
    // Found only on expeditions, and gone again when the run is left
    SkyShard = 253, ShedAntler = 254, StarCinder = 255,
    // Worn things that the story hands over
    Hat = 300, Satchel = 301,
    // Tokens
    DailyMissionsToken = 400, BattlePassToken = 401,
    // Outfits
    AdventureHat = 500, AdventureTop = 501, AdventureBottom = 502, AdventureBoots = 503, GamblerHat = 510,
    GamblerTop = 511, GamblerBottom = 512, GamblerBoots = 513, HustlerHat = 520, HustlerTop = 521, HustlerBottom = 522,
    HustlerBoots = 523, RancherHat = 530, RancherTop = 531, RancherBottom = 532, RancherBoots = 533,
    // Guns
    Revolver = 650, Shotgun = 651, SawedOffShotgun = 652, Repeater = 653,
    // Currencies
    Coins = 700, Gems = 701, Energy = 702, SkipTimeTicket = 703, Crystal = 704,
    // Drafts
    DraftHat = 800, DraftTop = 801, DraftBottom = 802, DraftBoots = 803, DraftWeapon = 804,
    // Merge materials
    MaterialEpicHat = 850, MaterialEpicTop = 851, MaterialEpicBottom = 852, MaterialEpicBoots = 853,
    MaterialEpicWeapon = 854, MaterialLegendHat = 860, MaterialLegendTop = 861, MaterialLegendBottom = 862,
    MaterialLegendBoots = 863, MaterialLegendWeapon = 864);
// clang-format on

ENGINE_ENUM(ItemCategory, Undefined = -1, Resource = 0, GatheringTool = 2, UniqueResource = 4, Cloth = 6,
    Equipment = 10, Draft = 12, Material = 14, Currency = 16, Token = 18, StoryItem = 20, Key = 22, FlameThrower = 24);

}
