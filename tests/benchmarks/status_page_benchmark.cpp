// Redrawing one page of the detailed status: the background, portrait,
// icons and cells, then the texts and gauges, for an adventurer of a
// created world with a spear in hand (pages 0 and 2).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/memory_block.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "platform/frame_wnd.h"
#include "platform/win_app.h"
#include "resources/vg95_strings.h"
#include "shell/ex_status_wnd.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

void BM_RedrawStatusPage(benchmark::State& state)
{
    testing_support::RequireRunFiles();
    std::filesystem::current_path(testing_support::RunFolder());
    resources::InstallVg95StringTable();
    CGraphicsManager graphics;
    testing_support::TestGame test;
    test.MakePlayer(20);
    CharRecord& player = test.roster->Record(20);
    test.items.GetItemRecord(player.Items[0], 58);
    player.Equipment[PosWeapon] = 0;
    CWinApp app;
    CMDIFrameWnd frame;
    frame.LoadFrame(1);
    app.m_pMainWnd = &frame;
    CWindowManager windows(&test.game);
    test.game.m_pWindowManager = &windows;
    for (int i = 0; i < 4; ++i) test.game.m_pStatusBitmap[i] = CGame::LoadStatusPicture(CGame::kStatusPictures[i]);
    for (int i = 0; i < 6; ++i) {
        test.game.m_pSurface[i] = new CDibSurface;
        test.game.m_pSurface[i]->LoadBitmap(CGame::kSurfacePictures[i], true);
    }
    {
        CExStatusPopupWnd popup;
        CWndLayout layout;
        layout.ById = 1;
        layout.CharacterId = 20;
        popup.CreateFromLayout(&layout);
        popup.m_nPage = static_cast<int>(state.range(0));
        for (auto _ : state) benchmark::DoNotOptimize(popup.Refresh());
    }
    for (int i = 0; i < 6; ++i) delete test.game.m_pSurface[i], test.game.m_pSurface[i] = nullptr;
    for (void*& block : test.game.m_pStatusBitmap) FreeBlock(block), block = nullptr;
    test.game.m_pWindowManager = nullptr;
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}
BENCHMARK(BM_RedrawStatusPage)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
