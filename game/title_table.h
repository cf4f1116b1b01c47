// The titles that new adventurers are given, each with the mask of the
// characters it suits, ended by an empty row.
#pragma once

struct TitleRow {
    const char* text;
    int mask;
};

// Mask bits of a title row (and of the character it is chosen for).
enum TitleMaskBits : int {
    TitleWarrior = 0x1,
    TitleMagic = 0x2,
    TitlePriest = 0x4,
    TitleThief = 0x8,
    TitleMan = 0x10,
    TitleWoman = 0x20,
    TitleGreatHP = 0x100,
    TitleGreatMP = 0x200,
    TitleStrength = 0x400,
    TitleIntelligence = 0x800,
    TitleAgility = 0x1000,
    TitleCharisma = 0x2000,
    TitleAnyTrait = 0xFF00,
    TitleGood = 0x40000,
    TitleEvil = 0x80000,
    TitleAnyAlignment = 0xF0000,
    TitleLevel6 = 0x100000,
    TitleLevel8 = 0x200000,
};

constexpr int kTitleRowCount = 376;

extern const TitleRow TitleTable[kTitleRowCount + 1];
