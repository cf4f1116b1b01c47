// The string ids that name the data files the generator writes and the game
// reads (the string table gives each its path, e.g. "res\\plt_city.bmh").
#pragma once

enum DataFileId : unsigned {
    IDS_DANC_M = 201,       // the party figures, male and female
    IDS_DANC_W = 202,
    IDS_F_MAP0 = 206,       // the world map and its route overlay
    IDS_F_MAP2 = 207,
    IDS_PLT_CITY = 208,     // the palettes: towns, the map, dungeons
    IDS_PLT_MAP = 209,
    IDS_PLT_DUNG = 210,
    IDS_OP_TITLE = 211,     // the opening picture
    IDS_DA_MONW = 221,      // the dungeon groups' figures
    IDS_DA_BIG_NATION0 = 222,  // the large monsters of nations 0, 1, 3 and 2,
    IDS_DA_BIG_NATION1 = 223,  // then the demon king's
    IDS_DA_BIG_NATION3 = 224,
    IDS_DA_BIG_OTHER = 225,
    IDS_DA_BIG_NATION2 = 226,
    IDS_WI_INFC = 230,      // the information window's backgrounds
    IDS_WI_INFD = 231,
    IDS_WI_MAPC = 232,      // the map window's backgrounds, + kind 0-2
    IDS_WI_STA00 = 235,     // the detailed status pages, + page 0-3
    IDS_WI_STAB = 239,      // the item explanation popup
    IDS_WI_STAK = 240,      // the status card
    IDS_WI_VMAIN = 242,     // the picture window's frame
    IDS_WP_LIGHT = 244,     // the alignment marker
    IDS_WP_LTILE = 245,     // the level cells
    IDS_WP_LMON0 = 246,     // the information window's group densities, + 0-9
    IDS_WP_WIICO = 256,     // the condition icons
    IDS_WP_MC00 = 270,      // the town maps, + town 0-16
    IDS_WP_MDICO = 289,     // the dungeon map's tiles and markers
    IDS_WP_MBICO = 290,     // the battle map's icons and the boss picture
    IDS_WP_BOICO = 291,     // the battle orders' icons
    IDS_BA_KAGE0 = 292,     // the battle's shadows and marker, small and large
    IDS_WP_PORTRAIT = 350,  // the portraits, + symbol 0-31
    IDS_WP_CDIE = 382,      // the portrait of the dead
    IDS_WP_ITEM = 383,      // the item icons, first and second sheet
    IDS_WP_ITEM2 = 384,
    IDS_F_MARK = 385,       // the world map's town markers and emblems
    IDS_PLT_BATT = 388,     // the battle's palette
    IDS_CARD = 389,         // the loot card game's table, large and small cards
    IDS_WP_CARD = 390,
    IDS_WP_CARD1 = 391,
    IDS_BA_FUKI = 439,      // the battle's speech and effort overlay
    IDS_BA_KAZU = 440,      // the battle's damage digits
    IDS_S_MESH = 492,       // the mesh around the event pictures
    IDS_IV_00 = 493,        // the event pictures, + picture 0-23
    IDS_WP_CCM = 600,       // the portraits of boys and girls under 16
    IDS_WP_CCW = 601,
    IDS_BA_KAGE1 = 999,
    IDS_DUNP_00 = 2000,     // the base tile sets (BaseTileSetId)
    IDS_DUNO_00A = 2100,    // the overlay sets, + 3 x nation + animation frame
    IDS_DUNO_LAIR_A = 2112, // the overlay set of the demons' lairs, + frame
    IDS_BA_HI00 = 4004,     // the battle backgrounds, + 0-6
    IDS_BA_FI00 = 4016,     // the battle grounds (4016-4026, some naming one file)
    IDS_BA_CHR0 = 4096,     // the fighters by symbol, the player's side, + symbol
    IDS_BA_CHR1 = 4128,     // the same on the opponents' side
    IDS_BA_MON000 = 4300,   // the monsters, + record index in its set
    IDS_M_START = 8192,     // the caster's magic circle
    IDS_BA_ITEM = 8194,     // the battle's item overlay
    IDS_BA_BURST = 8231,    // the martial-arts orb's burst
    // 8195-8733: the spell effects' sheets, by the battle's effect table
    IDS_DUNG00 = 9000,      // the dungeon maps, + dungeon
};

// The file of base tile set 0-23: the first of each set's three strings,
// which skip id 2044.
constexpr unsigned BaseTileSetId(int set) { return IDS_DUNP_00 + 3 * set + (set >= 15 ? 1 : 0); }
