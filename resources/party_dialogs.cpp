// The party's own dialogs and pages: the formation, parting, rest, lock
// settings, party talk, the game speed, the lottery, the history sheet's
// pages and the test mode's tools. Sizes are dialog units of the template's
// font.
#include <iterator>

#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "platform/window_styles.h"
#include "resources/dialog_styles.h"
#include "resources/vg95_dialogs.h"

using namespace platform;
using namespace resources::dialog_styles;

namespace {

// Describes thirteen dialogs and pages as constant data and hands them to the platform layer in
// one call. Each control array lists the children of one window, and kTemplates ties such an array
// to a dialog id, caption, size, font and window style. Nothing here opens a window or handles a
// message, so other code can reach a control only through its number, which has to stay in step
// with that code. Numbers are unique only within one template, apart from the -1 of fixed labels
// and frames: 1055 is a button in 173 and a text in 520.
constexpr char kFace[] = "細明體";
// Used together with kFace by the four kPageStyle rows only (176, 456, 457 and 520); the other
// rows name FixedSys at 14 themselves. Dialog units are fractions of the font's character size, so
// changing the face or the points rescales every position and width on those pages, not just their
// text.
constexpr int kPoints = 12;
// ES_AUTOHSCROLL lets the text scroll past the visible width, so a narrow box such as the 30 units
// of 1075 does not limit how many digits can be typed. Whoever reads the number has to check its
// range.
constexpr DWORD kNumberEdit = kControl | WS_BORDER | ES_AUTOHSCROLL;
// UDS_AUTOBUDDY takes the preceding window in z-order as the buddy, so the up-down must stay
// directly after its edit in the control array; a control put between them would become the buddy
// instead. UDS_SETBUDDYINT then writes the position into that edit, and UDS_ALIGNRIGHT attaches
// the arrows inside its right edge. The template holds no range: until one is set, the control has
// its default of 100 to 0, where the up arrow lowers the value.
constexpr DWORD kBuddyUpDown = kShown | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
// Shared by the nine formation cells, where cell n has the id 1013 + n, so cell 5 is 1018. Cell 1
// adds WS_GROUP to begin a group that ends at the next WS_GROUP, on the IDOK button. The height of
// 90 given to each cell covers the opened list; closed, the box is one line high, which is why
// rows only 18 units apart do not collide. The combo box of 174 uses kDropDown directly and does
// not follow a change made here.
constexpr DWORD kCellList = kDropDown;

// 167: the formation, nine cells in three ranks of three, and the key to
// which number is which rank.
const DialogControlTemplate kFormation[] = {
    {-1, ControlKind::Static, "隊形：", 7, 7, 40, 10, kLabel},
    {-1, ControlKind::Static, "1", 7, 22, 8, 10, kLabel},
    {1014, ControlKind::ComboBox, "", 16, 20, 62, 90, kCellList | WS_GROUP},
    {-1, ControlKind::Static, "2", 83, 22, 8, 10, kLabel},
    {1015, ControlKind::ComboBox, "", 92, 20, 62, 90, kCellList},
    {-1, ControlKind::Static, "3", 159, 22, 8, 10, kLabel},
    {1016, ControlKind::ComboBox, "", 168, 20, 62, 90, kCellList},
    {-1, ControlKind::Static, "4", 7, 40, 8, 10, kLabel},
    {1017, ControlKind::ComboBox, "", 16, 38, 62, 90, kCellList},
    {-1, ControlKind::Static, "5", 83, 40, 8, 10, kLabel},
    {1018, ControlKind::ComboBox, "", 92, 38, 62, 90, kCellList},
    {-1, ControlKind::Static, "6", 159, 40, 8, 10, kLabel},
    {1019, ControlKind::ComboBox, "", 168, 38, 62, 90, kCellList},
    {-1, ControlKind::Static, "7", 7, 58, 8, 10, kLabel},
    {1020, ControlKind::ComboBox, "", 16, 56, 62, 90, kCellList},
    {-1, ControlKind::Static, "8", 83, 58, 8, 10, kLabel},
    {1021, ControlKind::ComboBox, "", 92, 56, 62, 90, kCellList},
    {-1, ControlKind::Static, "9", 159, 58, 8, 10, kLabel},
    {1022, ControlKind::ComboBox, "", 168, 56, 62, 90, kCellList},
    {-1, ControlKind::Button, "", 7, 74, 140, 46, kGroupBox},
    {-1, ControlKind::Static, "前鋒：", 14, 84, 36, 10, kLabel},
    {-1, ControlKind::Static, "1  2  3", 54, 84, 80, 10, kLabel},
    {-1, ControlKind::Static, "中鋒：", 14, 96, 36, 10, kLabel},
    {-1, ControlKind::Static, "4  5  6", 54, 96, 80, 10, kLabel},
    {-1, ControlKind::Static, "後衛：", 14, 108, 36, 10, kLabel},
    {-1, ControlKind::Static, "7  8  9", 54, 108, 80, 10, kLabel},
    {IDOK, ControlKind::Button, "決定", 168, 76, 62, 14, kDefaultButton | WS_GROUP},
    {1012, ControlKind::Button, "消除", 168, 92, 62, 14, kPushButton},
    {IDCANCEL, ControlKind::Button, "取消", 168, 108, 62, 14, kPushButton},
};

// 170: the companions who may be sent away.
const DialogControlTemplate kRemove[] = {
    {-1, ControlKind::Static, "伙伴：", 7, 7, 90, 10, kLabel},
    {1074, ControlKind::ListBox, "", 7, 19, 90, 80, kList},
    {IDOK, ControlKind::Button, "決定", 104, 19, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 104, 37, 45, 14, kPushButton},
};

// 173: the hours of a rest in a dungeon.
const DialogControlTemplate kRest[] = {
    {-1, ControlKind::Static, "休息時間：", 7, 10, 46, 10, kLabel},
    {1075, ControlKind::Edit, "", 55, 8, 30, 14, kNumberEdit},
    {1067, ControlKind::UpDown, "", 85, 8, 10, 14, kBuddyUpDown},
    {1055, ControlKind::Button, "決定", 18, 30, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 70, 30, 45, 14, kPushButton},
};

// 174: who opens locks, and whether keys are tried first.
const DialogControlTemplate kKey[] = {
    {-1, ControlKind::Button, "負責開鎖", 7, 4, 140, 30, kGroupBox},
    {1046, ControlKind::ComboBox, "", 14, 15, 126, 90, kDropDown | WS_GROUP},
    {1047, ControlKind::Button, "優先", 7, 38, 68, 40, kGroupBox},
    {1043, ControlKind::Button, "鑰匙優先", 13, 50, 58, 10, kRadio | WS_GROUP},
    {1042, ControlKind::Button, "技能優先", 13, 63, 58, 10, kRadio},
    {1041, ControlKind::Button, "使用鑰匙", 79, 38, 68, 40, kGroupBox},
    {1044, ControlKind::Button, "使用", 85, 50, 56, 10, kRadio | WS_GROUP},
    {1045, ControlKind::Button, "不使用", 85, 63, 56, 10, kRadio},
    {IDOK, ControlKind::Button, "決定", 22, 84, 50, 14, kDefaultButton | WS_GROUP},
    {IDCANCEL, ControlKind::Button, "取消", 82, 84, 50, 14, kPushButton},
};

// 176: one follower's talk: the topics and the two buttons.
const DialogControlTemplate kPartyTalk[] = {
    {-1, ControlKind::Static, "項目：", 7, 7, 110, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 110, 60, kList},
    {1073, ControlKind::Button, "說話", 125, 19, 50, 14, kDefaultButton | WS_DISABLED},
    {1012, ControlKind::Button, "詳細", 125, 37, 50, 14, kPushButton | WS_DISABLED},
};

// 192: the test mode's item for a new adventurer.
const DialogControlTemplate kTestItem[] = {
    {-1, ControlKind::Static, "道具號碼:", 7, 10, 42, 10, kLabel},
    {1034, ControlKind::Edit, "", 52, 8, 50, 14, kNumberEdit},
    {IDOK, ControlKind::Button, "決定", 12, 30, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 64, 30, 45, 14, kPushButton},
};

// 452: the game speed.
const DialogControlTemplate kGameSpeed[] = {
    {-1, ControlKind::Button, "速度", 7, 4, 190, 30, kGroupBox},
    {-1, ControlKind::Static, "慢", 14, 17, 14, 10, kLabel},
    {1071, ControlKind::Trackbar, "", 30, 14, 140, 16, kSlider | WS_GROUP},
    {-1, ControlKind::Static, "快", 176, 17, 14, 10, kLabel},
    {IDOK, ControlKind::Button, "決定", 46, 40, 52, 14, kDefaultButton | WS_GROUP},
    {IDCANCEL, ControlKind::Button, "取消", 106, 40, 52, 14, kPushButton},
};

// 453: the number of the first lottery ticket.
const DialogControlTemplate kLotteryNumber[] = {
    {1011, ControlKind::Edit, "", 12, 9, 50, 14, kNumberEdit},
    {IDOK, ControlKind::Button, "決定", 70, 9, 45, 14, kDefaultButton},
};

// 454: how many lottery tickets: the gold, the price, the count, the most
// that may be bought and the numbers bought.
const DialogControlTemplate kLotteryTickets[] = {
    {-1, ControlKind::Button, "攜帶金錢", 7, 4, 90, 26, kGroupBox},
    {1057, ControlKind::Static, "", 14, 15, 64, 10, kFigure},
    {-1, ControlKind::Static, "G", 82, 15, 10, 10, kLabel},
    {-1, ControlKind::Button, "貨款", 103, 4, 90, 26, kGroupBox},
    {1058, ControlKind::Static, "", 110, 15, 64, 10, kFigure},
    {-1, ControlKind::Static, "G", 178, 15, 10, 10, kLabel},
    {-1, ControlKind::Static, "張數", 7, 38, 24, 10, kLabel},
    {1011, ControlKind::Edit, "", 33, 36, 40, 14, kNumberEdit},
    {1067, ControlKind::UpDown, "", 73, 36, 10, 14, kBuddyUpDown},
    {1059, ControlKind::Static, "", 90, 38, 103, 10, kLabel},
    {1060, ControlKind::Static, "", 7, 56, 186, 12, kLabel | WS_BORDER},
    {IDOK, ControlKind::Button, "決定", 75, 74, 45, 14, kDefaultButton},
};

// 455: the test mode's choice of any dungeon.
const DialogControlTemplate kTestDungeon[] = {
    {1061, ControlKind::ListBox, "", 7, 7, 130, 120, kList},
    {IDOK, ControlKind::Button, "決定", 144, 7, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "不選擇", 144, 25, 45, 14, kPushButton},
};

// 456, 457: the history sheet's chronicle and statistics.
const DialogControlTemplate kHistoryList[] = {
    {1000, ControlKind::ListBox, "", 7, 7, 280, 150, kTabbedList},
};

// 520: the test mode's bottomless store beside the player's bag.
const DialogControlTemplate kGiveTake[] = {
    {1055, ControlKind::Static, "", 7, 7, 100, 10, kLabel},
    {1057, ControlKind::ListBox, "", 7, 19, 100, 120, kList},
    {1056, ControlKind::Static, "", 162, 7, 130, 10, kLabel},
    {1058, ControlKind::ListBox, "", 162, 19, 130, 120, kList},
    {1059, ControlKind::Button, "交付 >>", 112, 40, 45, 14, kPushButton},
    {1060, ControlKind::Button, "<< 接受", 112, 60, 45, 14, kPushButton},
};

// Each row gives id, caption, width, height, points, face, style, controls and their count.
// std::size takes the count from the array itself, so a control can be added without touching its
// row, but the window size must be adapted by hand. Many rows leave a margin of 7: in 170 the
// buttons end at 104 + 45 = 149, and 149 + 7 gives the width 156. Rows 456 and 457 share
// kHistoryList, so an edit there changes both pages. Rows 453 and 454 use kNoCloseStyle and have
// no IDCANCEL button; IDOK is their only button.
const DialogTemplate kTemplates[] = {
    {167, "變更隊形", 237, 126, 14, "FixedSys", kModelessStyle, kFormation, std::size(kFormation)},
    {170, "離開", 156, 104, 14, "FixedSys", kModelessStyle, kRemove, std::size(kRemove)},
    {173, "休息", 134, 52, 14, "FixedSys", kDialogStyle, kRest, std::size(kRest)},
    {174, "開鎖設定", 154, 104, 14, "FixedSys", kModelessStyle, kKey, std::size(kKey)},
    {176, "", 182, 86, kPoints, kFace, kPageStyle, kPartyTalk, std::size(kPartyTalk)},
    {192, "DEBUG::道具選擇", 122, 52, 14, "FixedSys", kDialogStyle, kTestItem, std::size(kTestItem)},
    {452, "遊戲的設定", 204, 60, 14, "FixedSys", kDialogStyle, kGameSpeed, std::size(kGameSpeed)},
    {453, "請輸入三位數字", 128, 32, 14, "FixedSys", kNoCloseStyle, kLotteryNumber, std::size(kLotteryNumber)},
    {454, "請輸入要買進的數目", 200, 94, 14, "FixedSys", kNoCloseStyle, kLotteryTickets, std::size(kLotteryTickets)},
    {455, "選擇", 196, 134, 14, "FixedSys", kDialogStyle, kTestDungeon, std::size(kTestDungeon)},
    {456, "年表  ", 294, 164, kPoints, kFace, kPageStyle, kHistoryList, std::size(kHistoryList)},
    {457, "資料   ", 294, 164, kPoints, kFace, kPageStyle, kHistoryList, std::size(kHistoryList)},
    {520, "立方體", 299, 146, kPoints, kFace, kPageStyle, kGiveTake, std::size(kGiveTake)},
};

}  // namespace

namespace resources {

// The only way out of this file for the table, since kTemplates and the control arrays lie in an
// unnamed namespace; that also lets the item dialogs use the same name for their own table without
// a clash. The rows point to their control arrays and texts instead of containing them. All of
// these have static storage and live as long as the program, so the pointers passed on stay valid
// after the call returns. A new dialog needs only a row in kTemplates, as the count follows from
// std::size.
void InstallPartyDialogs() { InstallDialogTemplates(kTemplates, std::size(kTemplates)); }

}  // namespace resources
