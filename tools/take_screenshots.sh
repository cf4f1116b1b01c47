#!/bin/sh
# Takes offscreen pictures of the game's windows (a yes/no question, a
# message popup, a framed sheet with two pages, the frame in town with its
# windows, the frame in a dungeon after a rest (its town and battle menus
# grey) and held by the retirement's confirm-save dialog with the held
# palette, an item's explanation popup, the dungeon view in three dungeons
# of different build, the inn, the weapon shop's buying page, the equipment
# sheet, the house's storage and rest pages, the inn's request board and a
# request's details, the party talk, the formation and the history sheet's
# two pages, the item sheet, the give sheet and the magic sheet in a
# battle, a guardian's battle, battles in two
# terrains, an item lifted in battle and a martial-arts burst, a speech
# balloon, the fireball's bursts, the summoned dragon
# fading in, an area spell and the leaping lord's copies of the scene, the battle's order sheet on its own and over
# the battle, and a shouted order's balloon with the sweat mark, the world map with the party's figure on a
# road, the world's creation over the map, the choice of an adventurer (and
# in the frame beside the candidate's status popup), the tavern's details
# beside its sheet, the
# symbol dialog and the load dialog with a few saved games, the share-out
# of won items and its card table, the detailed
# status's five pages and three more adventurers' first page, a frame of
# each movie (two of the prologue); and from the whole program, the
# minstrel singing in a new world's town,
# a speech balloon over a battle met on the road and the
# frame in a dungeon with a wandering group in sight, an opened chest and
# the explored floor on the map, the frame in the dungeon's test battle
# while a great lord strikes with copies of itself, the frame at the player's house with its
# storage page and the house's picture, the training house's strength page and
# the information broker's answer, the picture window during a retirement and
# a death, the contact sheet's four pages and the god's answer to a talk;
# spells in mid-flight (a mage's fire on a wolf, a priest's heal on a
# warrior, the escape taking the party away, and from the whole program a
# mage's fire on the road's enemies); PartyPorter's main dialog with both rosters,
# and its character detail popup on its status and first item page; the lock
# dialog with keys first, its key choices disabled; the help F1 opens in a new
# world's town) into a folder, default build/screenshots. Run after a build.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/screenshots}
mkdir -p "$out"
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/shell/windows/windows_tests" --gtest_filter='Screenshots.*:BattleDlgTest.BalloonScreenshot:ShoutSheetTest.Screenshot'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/shell/shell_tests" --gtest_filter='*Screenshot*:ExStatusTest.GoldenPages'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/adventure/adventure_tests" --gtest_filter='DungeonViewGolden.*'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/dialogs/dialogs_tests" --gtest_filter='*Screenshots*'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/battle/battle_tests" --gtest_filter='BattleSceneGolden.*:SceneEffectsGolden.*'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/shell/program/program_tests" --gtest_filter='*Screenshot*'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/battle/battle_tests" --gtest_filter='SpellGolden.*'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/shell/program/program_tests" --gtest_filter='HelpEverywhereTest.*'
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/partyporter/partyporter_tests" --gtest_filter='StockDlgTest.Screenshot*:DetailWndTest.Screenshot*'
ls "$out"
