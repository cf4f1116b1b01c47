// The game's menus and accelerators. Depth 0 lines are the top-level menus;
// a line with id 0 and a text opens a submenu, id 0 without text is a
// separator.
#include "resources/vg95_menus.h"

#include <iterator>

#include "platform/menu.h"

namespace resources {

namespace {

using platform::MenuResourceLine;

// The settings that both main menus share, at the given depth.
#define VG95_SOUND_AND_WALLPAPER(d)                                                                  \
    {d, 0, "音樂(&M)"}, {d + 1, 32884, "播放"}, {d + 1, 32885, "不播放"}, {d, 0, "音效(&E)"},           \
        {d + 1, 32886, "播放"}, {d + 1, 32887, "不播放"}, {d, 0, "動畫(&A)"}, {d + 1, 32888, "放大顯示"}, \
        {d + 1, 32889, "不放大顯示"}, {d, 0, "桌布(&W)"}, {d + 1, 32890, "不顯示"},                      \
        {d + 1, 32891, "類型1"}, {d + 1, 32892, "類型2"}, {d + 1, 32893, "類型3"},                       \
        {d + 1, 32894, "類型4"}, {d + 1, 32895, "類型5"}, {d + 1, 32896, "類型6"},                       \
        {d + 1, 32897, "類型7"}, {d + 1, 32898, "類型8"}

// A line belongs to the nearest line above it that is one level shallower, so moving a line can
// change its submenu. The shared block goes in at depth 1: 設定 at depth 0 holds 音樂 at depth 1,
// which holds 32884 and 32885 at depth 2. The text after \t is only a label; the key itself is
// bound in kFrameKeys.
const MenuResourceLine kTitleMenu[] = {
    {0, 0, "檔案(&F)"},
    {1, 57600, "新世界(&N)\tCtrl+N"},
    {1, 57601, "讀取進度(&O)\tCtrl+O"},
    {1, 32825, "序幕(&D)"},
    {1, 0, nullptr},
    {1, 57665, "結束(&X)\tCtrl+Q"},
    {0, 0, "顯示(&V)"},
    {1, 59392, "工具列(&T)"},
    {1, 59393, "狀態列(&S)"},
    {0, 0, "設定(&S)"},
    VG95_SOUND_AND_WALLPAPER(1),
    {0, 0, "說明(&H)"},
    {1, 57664, "版本資訊(&A)..."},
};

// Ids that also stand in kTitleMenu, such as 57665 and 59392, name the same command in both menus.
// Ids need not follow the order on screen: south is 32854 and stands above west, 32853, so code
// that derives a direction must go by the id and not by the line's position.
const MenuResourceLine kGameMenu[] = {
    {0, 0, "檔案(&F)"},
    {1, 57603, "儲存(&S)\tCtrl+S"},
    {1, 32792, "載入(&L)"},
    {1, 0, nullptr},
    {1, 32791, "退休(&C)"},
    {1, 0, nullptr},
    {1, 57665, "結束(&X)"},
    {0, 0, "伙伴(&P)"},
    {1, 32811, "關閉團隊視窗(&C)"},
    {1, 0, nullptr},
    {1, 32812, "裝備 (&E)"},
    {1, 32813, "使用魔法(&M)"},
    {1, 32814, "使用道具(&I)"},
    {1, 32815, "委託一覽表(&M)"},
    {1, 0, nullptr},
    {1, 32816, "談話(&T)"},
    {1, 32817, "交接(&R)"},
    {1, 32818, "分離(&R)"},
    {1, 32819, "接近探險家(&A)"},
    {1, 0, nullptr},
    {1, 32820, "變更隊形(&F)"},
    {1, 32821, "開鎖設定(&K)"},
    {1, 32822, "分配道具(&I)"},
    {1, 32823, "休息(&R)"},
    {0, 0, "城鎮(&C)"},
    {1, 32831, "旅館(&I)"},
    {1, 32832, "武器店(&W)"},
    {1, 32833, "道具店(&T)"},
    {1, 32834, "神殿(&P)"},
    {1, 32835, "訓練所(&R)"},
    {1, 32837, "情報屋(&G)"},
    {1, 32838, "自宅(&H)"},
    {1, 0, nullptr},
    {1, 32839, "前往洞窟(&D)"},
    {1, 32840, "前往其他城鎮(&E)"},
    {0, 0, "洞窟(&D)"},
    {1, 32851, "向北移動(&N)"},
    {1, 32852, "向東移動(&E)"},
    {1, 32854, "向南移動(&S)"},
    {1, 32853, "向西移動(&W)"},
    {1, 0, nullptr},
    {1, 32855, "調查(&S)"},
    {1, 32856, "停止(&W)"},
    {0, 0, "戰鬥(&B)"},
    {1, 32866, "攻擊(&A)"},
    {1, 32867, "魔法(&M)"},
    {1, 32868, "道具(&I)"},
    {1, 32869, "防御(&D)"},
    {1, 32870, "逃走(&R)"},
    {1, 32871, "打招呼(&S)"},
    {1, 32872, "技能(&K)"},
    {1, 32873, "旋轉(&T)"},
    {0, 0, "設定(&S)"},
    {1, 32880, "改變稱號(&T)"},
    {1, 32881, "改變符號(&S)"},
    {1, 0, nullptr},
    {1, 32882, "遊戲的設定(&G)"},
    {1, 32883, "戰鬥時的設定(&B)"},
    {1, 0, nullptr},
    VG95_SOUND_AND_WALLPAPER(1),
    {0, 0, "視窗(&W)"},
    {1, 32801, "視訊視窗(&V)"},
    {1, 32802, "情報視窗(&I)"},
    {1, 32804, "地圖視窗(&M)"},
    {1, 0, "狀態視窗(&S)"},
    {2, 32803, "全員(&A)"},
    {2, 0, nullptr},
    {1, 0, "詳細狀態的顯示(&X)"},
    {2, 32805, "全員(&A)"},
    {2, 0, nullptr},
    {1, 0, nullptr},
    {1, 32793, "工具板(&P)"},
    {1, 59392, "工具列(&T)"},
    {1, 59393, "狀態列(&B)"},
    {1, 0, nullptr},
    {1, 57650, "並排顯示(&T)"},
    {1, 57649, "重疊顯示(&C)"},
    {1, 57651, "排列圖示(&R)"},
    {0, 0, "說明(&H)"},
    {1, 57664, "版本資訊(&A)..."},
};

// The depth 0 line only holds the items together. The three ids are those of kTitleMenu, so an id
// changed there has to change here too.
const MenuResourceLine kTitlePopup[] = {
    {0, 0, "標題"},
    {1, 57600, "新世界(&N)\tCtrl+N"},
    {1, 57601, "讀取進度(&O)\tCtrl+O"},
    {1, 32825, "序幕(&D)"},
};

// 32803 and 32805 are plain items here, while kGameMenu has the same ids as the 全員 lines of two
// submenus.
const MenuResourceLine kGamePopup[] = {
    {0, 0, "視窗"},
    {1, 32801, "視訊視窗(&V)"},
    {1, 32802, "情報視窗(&I)"},
    {1, 32803, "狀態視窗(&S)"},
    {1, 32804, "地圖視窗(&M)"},
    {1, 32805, "詳細狀態的顯示(&X)"},
    {1, 0, nullptr},
    {1, 59392, "工具列(&T)"},
    {1, 32793, "工具板(&P)"},
};

#undef VG95_SOUND_AND_WALLPAPER

// The counts come from the arrays themselves, so a menu can grow without a change here; a new menu
// needs its own row to be installed.
const platform::MenuResource kMenus[] = {
    {128, kTitleMenu, std::size(kTitleMenu)},
    {129, kGameMenu, std::size(kGameMenu)},
    {130, kTitlePopup, std::size(kTitlePopup)},
    {131, kGamePopup, std::size(kGamePopup)},
};

// The second field asks for Ctrl: {'N', true, 57600} is the Ctrl+N of the menu text. One table
// serves both main menus, as 57600 is missing from the game menu and 57603 from the title menu.
// 40003 stands in no menu above, so the key is its only entry here.
const platform::AcceleratorEntry kFrameKeys[] = {
    {'N', true, 57600}, {'O', true, 57601}, {'Q', true, 57665}, {'S', true, 57603}, {'P', true, 40003},
    {platform::VK_F1, false, 57666},  // the help of the place the player is at
};

const platform::AcceleratorResource kAccelerators[] = {
    {128, kFrameKeys, std::size(kFrameKeys)},
};

}  // namespace

void InstallVg95Menus()
{
    platform::InstallMenuResources(kMenus, std::size(kMenus));
    platform::InstallAcceleratorResources(kAccelerators, std::size(kAccelerators));
}

}  // namespace resources
