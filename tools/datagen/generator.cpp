/*
 * Runs the writers one after another over a single Output, which gathers what was written, what
 * stayed the same and whether anything failed. Three of the writers, for the town plans, the
 * dungeon maps and the world map, also return whether their data keeps its rules. The counts and
 * the failure state are read from the Output once the last writer has returned.
 */
#include "tools/datagen/generator.h"

#include <cstdio>

#include "platform/ming_face.h"
#include "tools/datagen/battle_art.h"
#include "tools/datagen/battle_icons.h"
#include "tools/datagen/card_art.h"
#include "tools/datagen/creation_art.h"
#include "tools/datagen/dungeon_figures.h"
#include "tools/datagen/dungeon_maps.h"
#include "tools/datagen/dungeon_overlays.h"
#include "tools/datagen/dungeon_tiles.h"
#include "tools/datagen/ending_pictures.h"
#include "tools/datagen/event_pictures.h"
#include "tools/datagen/explanation_picture.h"
#include "tools/datagen/house_pictures.h"
#include "tools/datagen/icon_sheets.h"
#include "tools/datagen/item_icons.h"
#include "tools/datagen/opening_picture.h"
#include "tools/datagen/palette_files.h"
#include "tools/datagen/picture_files.h"
#include "tools/datagen/map_tiles.h"
#include "tools/datagen/minstrel_picture.h"
#include "tools/datagen/movies.h"
#include "tools/datagen/portraits.h"
#include "tools/datagen/shell_pictures.h"
#include "tools/datagen/town_plans.h"
#include "tools/datagen/town_scenes.h"
#include "tools/datagen/town_sheets.h"
#include "tools/datagen/travel_sprites.h"
#include "tools/datagen/world_map.h"

namespace datagen {

// A failing writer or rule check does not stop the run: the remaining writers still go through,
// and only the result's ok flag tells the caller.
GeneratorResult GenerateAll(const std::string& runFolder, const std::string& pngFolder)
{
    // Art drawn in another face would be other art: nothing is written.
    if (!platform::HasMingFace()) {
        std::fprintf(stderr, "datagen: %s; nothing is written\n", platform::MissingMingFaceText().c_str());
        // A refused run differs from an empty one only in ok; its counts stay 0 and its file list
        // empty.
        GeneratorResult refused;
        refused.ok = false;
        return refused;
    }
    Output out(runFolder, pngFolder);
    WritePaletteFiles(out);
    WriteOpeningPicture(out);
    WriteMinstrelPicture(out);
    WriteShellPictures(out);
    WriteExplanationPicture(out);
    WriteCardArt(out);
    WritePortraits(out);
    WriteMapTiles(out);
    WriteIconSheets(out);
    WriteBattleIcons(out);
    WriteEventPictures(out);
    WriteEndingPictures(out);
    WriteItemIcons(out);
    WriteDungeonTiles(out);
    WriteDungeonOverlays(out);
    WriteDungeonFigures(out);
    WriteBattleMarks(out);
    WriteBattleSpells(out);
    WriteBattleSceneArt(out);
    WriteBattleGrounds(out);
    WriteBattleFighters(out);
    WriteBattleMonsters(out);
    // Kept until the end, so that a broken plan still leaves files on disk to look at.
    const bool plansKeepTheRules = WriteTownPlans(out);
    WriteTownSheets(out);
    WriteTownScenes(out);
    WriteHousePictures(out);
    const bool mapsKeepTheRules = WriteDungeonMaps(out);
    const bool roadsKeepTheRules = WriteWorldMap(out);
    WriteTravelSprites(out);
    WriteCreationArt(out);
    WriteMovies(out);
    GeneratorResult result;
    result.written = out.Written();
    result.unchanged = out.Unchanged();
    result.files = out.Files();
    // One false flag is enough: with no write failure but one broken map, ok is false while the
    // counts are still filled in.
    result.ok = !out.Failed() && mapsKeepTheRules && plansKeepTheRules && roadsKeepTheRules;
    return result;
}

}  // namespace datagen
