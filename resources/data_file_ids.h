// The string ids that name the data files the generator writes and the game
// reads (the string table gives each its path, e.g. "res\\plt_city.bmh").
#pragma once

enum DataFileId : unsigned {
    IDS_PLT_CITY = 208,     // the palettes: towns, the map, dungeons
    IDS_PLT_MAP = 209,
    IDS_PLT_DUNG = 210,
    IDS_OP_TITLE = 211,     // the opening picture
    IDS_WI_INFC = 230,      // the information window's backgrounds
    IDS_WI_INFD = 231,
    IDS_WI_MAPC = 232,      // the map window's backgrounds, + kind 0-2
    IDS_WI_STA00 = 235,     // the detailed status pages, + page 0-3
    IDS_WI_STAK = 240,      // the status card
    IDS_WI_VMAIN = 242,     // the picture window's frame
    IDS_WP_LIGHT = 244,     // the alignment marker
    IDS_WP_LTILE = 245,     // the level cells
    IDS_WP_WIICO = 256,     // the condition icons
    IDS_WP_ITEM = 383,      // the item icons, first and second sheet
    IDS_WP_ITEM2 = 384,
    IDS_PLT_BATT = 388,     // the battle's palette
};
