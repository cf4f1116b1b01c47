// The game's dialog templates, sorted by id. Sizes are dialog units of the
// template's font.
#include "resources/vg95_dialogs.h"

#include <iterator>

#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "platform/window_styles.h"
#include "resources/dialog_styles.h"

using namespace platform;
using namespace resources::dialog_styles;

namespace {

// 132: the yes/no question, 150: the one-button notice. The question is the caption.
const DialogControlTemplate kYesNo[] = {
    {IDOK, ControlKind::Button, "是", 18, 12, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "否", 79, 12, 45, 14, kPushButton},
};

// The notice has a single row, so IDOK is the one answer a button here can give, while the No
// button of kYesNo sends IDCANCEL. Code that tells the two outcomes apart by id therefore needs
// template 132, not 150. There is no static control for the message because the caption carries
// it. Both templates are 138 x 32 units, and this button ends at 49 + 45 = 94 across and 9 + 14 =
// 23 down, inside that box. A wider or lower button needs the size in the row of 150 in kTemplates
// raised with it.
const DialogControlTemplate kOk[] = {
    {IDOK, ControlKind::Button, "OK", 49, 9, 45, 14, kDefaultButton},
};

// 100: the transfer tool's about box: its icon, name and version.
const DialogControlTemplate kPorterAbout[] = {
    {-1, ControlKind::Static, "#128", 10, 10, 20, 20, kShown | SS_ICON},
    {-1, ControlKind::Static, "名冊謄寫器 PartyPorter", 40, 10, 120, 10, kLabel},
    {-1, ControlKind::Static, "Version 1.0", 40, 23, 120, 10, kLabel},
    {IDOK, ControlKind::Button, "確定", 112, 40, 50, 14, kDefaultButton},
};

// 102: the transfer tool's main dialog: the saved game's roster (1000) and
// the stock's (1004), each side's read/write state (1010, 1011) and buttons.
const DWORD kStockStyle = kDialogStyle | WS_MINIMIZEBOX;
// LBS_SORT makes the list box place each added string by its text, so a row's index is its sorted
// position and not the order in which the characters were added. Adding "B" and then "A" leaves
// "A" at index 0. Code that goes from a selected row back to a character must use the index the
// list returns on adding, or data attached to the row, and not a running count. An insertion at a
// given index bypasses the sorting. Both lists of kStock share this style, so the two sides order
// their names by the same rule.
const DWORD kRosterList = kList | LBS_SORT;
// Two mirrored columns: the list covers 5 to 117 on the left and 165 to 277 on the right, and the
// 48 units between them hold the 38-wide transfer buttons at 121 to 159. The right side's list and
// its three buttons have the left side's ids plus 4: 1000 to 1003 against 1004 to 1007. Ids need
// to be unique only within one dialog: 1011 is a label here and the edit field of template 450,
// and 1012 closes here but shows information in 154. The captions all share -1, so none can be
// singled out by id.
const DialogControlTemplate kStock[] = {
    {-1, ControlKind::Static, "遊戲資料", 7, 7, 41, 11, kLabel},
    {1010, ControlKind::Static, "讀取／寫入", 45, 7, 71, 11, kFigure},
    {-1, ControlKind::Static, "貯存資料", 165, 7, 40, 11, kLabel},
    {1011, ControlKind::Static, "讀取／寫入", 205, 7, 69, 11, kFigure},
    {1000, ControlKind::ListBox, "", 5, 20, 112, 144, kRosterList},
    {1004, ControlKind::ListBox, "", 165, 20, 112, 144, kRosterList},
    {1008, ControlKind::Button, ">>", 121, 21, 38, 13, kPushButton},
    {1009, ControlKind::Button, "<<", 121, 36, 38, 13, kPushButton},
    {1001, ControlKind::Button, "存檔", 7, 169, 33, 13, kPushButton},
    {1002, ControlKind::Button, "讀檔", 44, 169, 33, 13, kPushButton},
    {1003, ControlKind::Button, "刪除", 80, 169, 33, 13, kPushButton},
    {1005, ControlKind::Button, "存檔", 168, 169, 33, 13, kPushButton},
    {1006, ControlKind::Button, "讀檔", 205, 169, 33, 13, kPushButton},
    {1007, ControlKind::Button, "刪除", 242, 169, 33, 13, kPushButton},
    {1012, ControlKind::Button, "結束", 7, 187, 70, 13, kPushButton},
    {IDOK, ControlKind::Button, "結束", 205, 187, 70, 13, kDefaultButton},
};

// 168: the choice of a dungeon: the town, the dungeons of the town.
const DialogControlTemplate kDungeon[] = {
    {1021, ControlKind::Static, "", 7, 7, 150, 10, kLabel},
    {1029, ControlKind::ListBox, "", 7, 20, 150, 84, kList},
    {IDOK, ControlKind::Button, "移動", 36, 110, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 86, 110, 45, 14, kPushButton},
};

// 120, 121: the target of an attack or of a protection.
const DialogControlTemplate kSelectTarget[] = {
    {-1, ControlKind::Static, "對象：", 7, 7, 110, 10, kLabel},
    {1065, ControlKind::ListBox, "", 7, 19, 110, 110, kList},
    {IDOK, ControlKind::Button, "決定", 7, 135, 52, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 65, 135, 52, 14, kPushButton},
};

// 122: a special skill and its target.
const DialogControlTemplate kSelectSkill[] = {
    {-1, ControlKind::Static, "特殊技能：", 7, 7, 110, 10, kLabel},
    {1065, ControlKind::ListBox, "", 7, 19, 110, 44, kList},
    {-1, ControlKind::Static, "對象：", 7, 69, 110, 10, kLabel},
    {1045, ControlKind::ListBox, "", 7, 81, 110, 100, kList},
    {IDOK, ControlKind::Button, "決定", 7, 187, 52, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 65, 187, 52, 14, kPushButton},
};

// 123: the way the formation turns.
const DialogControlTemplate kTurnFormation[] = {
    {-1, ControlKind::Static, "旋轉方向：", 7, 7, 110, 10, kLabel},
    {1065, ControlKind::ListBox, "", 7, 19, 110, 30, kControl | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {IDOK, ControlKind::Button, "決定", 7, 55, 52, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 65, 55, 52, 14, kPushButton},
};

// 169: the requests the player has taken.
const DialogControlTemplate kMissionList[] = {
    {-1, ControlKind::Static, "委託", 9, 7, 24, 10, kLabel},
    {-1, ControlKind::Static, "報酬", 34, 7, 24, 10, kLabel},
    {-1, ControlKind::Static, "期限", 62, 7, 20, 10, kLabel},
    {-1, ControlKind::Static, "委託地", 84, 7, 40, 10, kLabel},
    {-1, ControlKind::Static, "狀況", 159, 7, 30, 10, kLabel},
    {1073, ControlKind::ListBox, "", 7, 19, 190, 96, kTabbedList},
    {IDOK, ControlKind::Button, "詳細", 40, 121, 50, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "關閉", 114, 121, 50, 14, kPushButton},
};

// 184: the battle settings.
const DialogControlTemplate kBattleSettings[] = {
    {-1, ControlKind::Button, "對白", 7, 4, 70, 26, kGroupBox},
    {1041, ControlKind::Button, "開", 14, 15, 26, 10, kRadio | WS_GROUP},
    {1042, ControlKind::Button, "關", 44, 15, 26, 10, kRadio},
    {-1, ControlKind::Button, "動畫", 83, 4, 70, 26, kGroupBox},
    {1043, ControlKind::Button, "開", 90, 15, 26, 10, kRadio | WS_GROUP},
    {1044, ControlKind::Button, "關", 120, 15, 26, 10, kRadio},
    {-1, ControlKind::Button, "顯示受損程度", 159, 4, 70, 26, kGroupBox},
    {1046, ControlKind::Button, "開", 166, 15, 26, 10, kRadio | WS_GROUP},
    {1047, ControlKind::Button, "關", 196, 15, 26, 10, kRadio},
    {-1, ControlKind::Button, "對白顯示速度", 7, 34, 222, 30, kGroupBox},
    {-1, ControlKind::Static, "慢", 14, 47, 14, 10, kLabel},
    {1066, ControlKind::Trackbar, "", 30, 44, 170, 16, kSlider | WS_GROUP},
    {-1, ControlKind::Static, "快", 206, 47, 14, 10, kLabel},
    {-1, ControlKind::Button, "輸入時間", 7, 68, 222, 30, kGroupBox},
    {-1, ControlKind::Static, "慢", 14, 81, 14, 10, kLabel},
    {1069, ControlKind::Trackbar, "", 30, 78, 170, 16, kSlider | WS_GROUP},
    {-1, ControlKind::Static, "快", 206, 81, 14, 10, kLabel},
    {IDOK, ControlKind::Button, "決定", 62, 104, 52, 14, kDefaultButton | WS_GROUP},
    {IDCANCEL, ControlKind::Button, "取消", 122, 104, 52, 14, kPushButton},
};

// 450: the test mode's opponents: a formation or a single monster, its
// number and the region.
const DialogControlTemplate kTestMonster[] = {
    {-1, ControlKind::Button, "種類", 7, 4, 88, 26, kGroupBox},
    {1058, ControlKind::Button, "隊形", 14, 15, 34, 10, kRadio | WS_GROUP},
    {1059, ControlKind::Button, "怪獸", 52, 15, 34, 10, kRadio},
    {-1, ControlKind::Static, "號碼:", 104, 8, 40, 10, kLabel},
    {1011, ControlKind::Edit, "", 104, 17, 64, 14, kControl | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},
    {-1, ControlKind::Button, "地方", 7, 36, 168, 26, kGroupBox},
    {1061, ControlKind::Button, "羅馬魯", 14, 47, 38, 10, kRadio | WS_GROUP},
    {1062, ControlKind::Button, "香拉巴", 54, 47, 38, 10, kRadio},
    {1063, ControlKind::Button, "中津", 94, 47, 34, 10, kRadio},
    {1060, ControlKind::Button, "日出", 132, 47, 34, 10, kRadio},
    {IDOK, ControlKind::Button, "決定", 36, 70, 52, 14, kDefaultButton | WS_GROUP},
    {IDCANCEL, ControlKind::Button, "廢除", 96, 70, 52, 14, kPushButton},
};

// 518: whether to flee.
const DialogControlTemplate kRunaway[] = {
    {IDOK, ControlKind::Button, "是", 18, 12, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "否", 79, 12, 45, 14, kPushButton},
};

// 175: a name, a title or the world's name; the caption is set by the opener.
const DialogControlTemplate kTextInput[] = {
    {-1, ControlKind::Static, "輸入：", 7, 10, 30, 10, kLabel},
    {1034, ControlKind::Edit, "", 38, 8, 110, 14, kControl | WS_BORDER | ES_AUTOHSCROLL},
    {IDOK, ControlKind::Button, "決定", 30, 30, 45, 14, kDefaultButton},
    {1033, ControlKind::Button, "原始設定", 82, 30, 45, 14, kPushButton},
};

// 179: the world's creation: the balance of the three pairs of forces.
const DialogControlTemplate kCreateWorld[] = {
    {-1, ControlKind::Button, "勢力均衡", 7, 5, 190, 84, kGroupBox},
    {-1, ControlKind::Static, "秩序", 14, 22, 24, 10, kLabel},
    {1066, ControlKind::Trackbar, "", 40, 18, 120, 18, kSlider},
    {-1, ControlKind::Static, "混沌", 164, 22, 26, 10, kLabel},
    {-1, ControlKind::Static, "善", 14, 44, 24, 10, kLabel},
    {1069, ControlKind::Trackbar, "", 40, 40, 120, 18, kSlider},
    {-1, ControlKind::Static, "惡", 164, 44, 26, 10, kLabel},
    {-1, ControlKind::Static, "武器", 14, 66, 24, 10, kLabel},
    {1070, ControlKind::Trackbar, "", 40, 62, 120, 18, kSlider},
    {-1, ControlKind::Static, "魔法", 164, 66, 26, 10, kLabel},
    {1039, ControlKind::Button, "創造", 7, 96, 58, 14, kDefaultButton},
    {IDOK, ControlKind::Button, "決定", 73, 96, 58, 14, kPushButton},
    {IDCANCEL, ControlKind::Button, "取消", 139, 96, 58, 14, kPushButton},
};

// 180: the choice of an adventurer: age, sex, kind and nation, and the order.
const DialogControlTemplate kCharType[] = {
    {-1, ControlKind::Button, "年齡", 7, 5, 66, 52, kGroupBox},
    {1052, ControlKind::Button, "10~19歲", 13, 16, 56, 10, kCheck | WS_GROUP},
    {1053, ControlKind::Button, "20~29歲", 13, 28, 56, 10, kCheck},
    {1054, ControlKind::Button, "30歲以上", 13, 40, 56, 10, kCheck},
    {-1, ControlKind::Button, "性別", 79, 5, 50, 40, kGroupBox},
    {1056, ControlKind::Button, "男", 85, 16, 40, 10, kCheck},
    {1057, ControlKind::Button, "女", 85, 28, 40, 10, kCheck},
    {-1, ControlKind::Button, "種類", 135, 5, 66, 40, kGroupBox},
    {1058, ControlKind::Button, "戰士系統", 141, 16, 56, 10, kCheck},
    {1059, ControlKind::Button, "魔法系統", 141, 28, 56, 10, kCheck},
    {-1, ControlKind::Button, "國籍", 7, 60, 124, 40, kGroupBox},
    {1060, ControlKind::Button, "蓮席亞", 13, 71, 54, 10, kCheck},
    {1061, ControlKind::Button, "伊兒陶爾", 69, 71, 58, 10, kCheck},
    {1062, ControlKind::Button, "龍江", 13, 84, 54, 10, kCheck},
    {1063, ControlKind::Button, "日紫", 69, 84, 58, 10, kCheck},
    {-1, ControlKind::Button, "交替排列", 137, 48, 64, 64, kGroupBox},
    {1070, ControlKind::Button, "國別", 143, 59, 54, 10, kRadio | WS_GROUP},
    {1071, ControlKind::Button, "HP", 143, 71, 54, 10, kRadio},
    {1072, ControlKind::Button, "MP", 143, 83, 54, 10, kRadio},
    {1074, ControlKind::Button, "關係", 143, 95, 54, 10, kRadio},
    {1012, ControlKind::Button, "上一頁", 7, 118, 60, 14, kPushButton | WS_GROUP},
    {1064, ControlKind::Button, "下一頁", 73, 118, 60, 14, kPushButton},
    {IDOK, ControlKind::Button, "決定", 141, 118, 60, 14, kDefaultButton},
};

// 191: the birthday of the player's adventurer: month and day.
const DialogControlTemplate kBirthday[] = {
    {1044, ControlKind::ComboBox, "01月\n02月\n03月\n04月\n05月\n06月\n07月\n08月\n09月\n10月\n11月\n12月\n",
     7, 8, 60, 120, kDropDown},
    {1045, ControlKind::ComboBox, "", 75, 8, 60, 120, kDropDown},
    {IDOK, ControlKind::Button, "決定", 18, 30, 50, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "原始設定", 75, 30, 50, 14, kPushButton},
};

// 465: the two class levels of the player's child.
const DialogControlTemplate kChildLevel[] = {
    {-1, ControlKind::Button, "第１等級", 7, 5, 60, 64, kGroupBox},
    {1078, ControlKind::Button, "戰士", 13, 16, 50, 10, kRadio | WS_GROUP},
    {1037, ControlKind::Button, "魔法", 13, 28, 50, 10, kRadio},
    {1038, ControlKind::Button, "僧侶", 13, 40, 50, 10, kRadio},
    {1079, ControlKind::Button, "盜賊", 13, 52, 50, 10, kRadio},
    {-1, ControlKind::Button, "第２等級", 73, 5, 60, 64, kGroupBox},
    {1080, ControlKind::Button, "戰士", 79, 16, 50, 10, kRadio | WS_GROUP},
    {1039, ControlKind::Button, "魔法", 79, 28, 50, 10, kRadio},
    {1040, ControlKind::Button, "僧侶", 79, 40, 50, 10, kRadio},
    {1081, ControlKind::Button, "盜賊", 79, 52, 50, 10, kRadio},
    {IDOK, ControlKind::Button, "決定", 18, 76, 50, 14, kDefaultButton | WS_GROUP},
    {1082, ControlKind::Button, "詳細", 73, 76, 50, 14, kPushButton},
};

// 154: leaving a town: where the party is, its gold and passes, the
// destinations with their fares and days.
const DialogControlTemplate kTravel[] = {
    {1021, ControlKind::Static, "", 7, 7, 150, 10, kLabel},
    {-1, ControlKind::Static, "所持金：", 165, 7, 36, 10, kLabel},
    {1022, ControlKind::Static, "", 201, 7, 40, 10, kFigure},
    {-1, ControlKind::Static, "通行證：", 7, 21, 36, 10, kLabel},
    {168, ControlKind::Static, "", 45, 21, 48, 10, kLabel},
    {169, ControlKind::Static, "", 95, 21, 48, 10, kLabel},
    {170, ControlKind::Static, "", 145, 21, 48, 10, kLabel},
    {171, ControlKind::Static, "", 195, 21, 48, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 35, 234, 66, kTabbedList},
    {112, ControlKind::Button, "移動", 25, 107, 55, 14, kPushButton | WS_DISABLED},
    {1012, ControlKind::Button, "情報", 96, 107, 55, 14, kPushButton},
    {IDOK, ControlKind::Button, "進入", 167, 107, 55, 14, kDefaultButton},
};

// 172: the sharing out of the won items.
const DialogControlTemplate kDivide[] = {
    {-1, ControlKind::Static, "分配道具：", 7, 7, 120, 10, kLabel},
    {1071, ControlKind::ListBox, "", 7, 19, 124, 96, kList},
    {IDOK, ControlKind::Button, "決定", 138, 19, 50, 14, kDefaultButton},
    {1012, ControlKind::Button, "不參加", 138, 37, 50, 14, kPushButton},
    {IDCANCEL, ControlKind::Button, "取消", 138, 101, 50, 14, kPushButton},
};

// 225: a full bag sorted out: the carried items, the party as the target
// of a use.
const DialogControlTemplate kItemSort[] = {
    {-1, ControlKind::Static, "道具：", 7, 7, 120, 10, kLabel},
    {1031, ControlKind::ListBox, "", 7, 19, 120, 112, kList},
    {-1, ControlKind::Static, "對象：", 134, 7, 70, 10, kLabel},
    {1032, ControlKind::ListBox, "", 134, 19, 70, 64, kList},
    {1049, ControlKind::Button, "使用", 211, 19, 42, 14, kDefaultButton},
    {1012, ControlKind::Button, "說明", 211, 37, 42, 14, kPushButton},
    {1033, ControlKind::Button, "丟棄", 211, 55, 42, 14, kPushButton},
    {IDOK, ControlKind::Button, "結束", 211, 117, 42, 14, kPushButton},
};

// 292: one request or one town report; its acceptance from a board.
const DialogControlTemplate kScenarioDetails[] = {
    {-1, ControlKind::Static, "委託：", 7, 7, 30, 10, kLabel},
    {1054, ControlKind::Static, "", 39, 7, 80, 10, kLabel},
    {-1, ControlKind::Static, "委託人：", 7, 21, 36, 10, kLabel},
    {1051, ControlKind::Static, "", 45, 21, 80, 10, kLabel},
    {-1, ControlKind::Static, "受託人：", 131, 21, 36, 10, kLabel},
    {1052, ControlKind::Static, "", 169, 21, 80, 10, kLabel},
    {-1, ControlKind::Static, "狀況：", 7, 35, 30, 10, kLabel},
    {1053, ControlKind::Static, "", 39, 35, 30, 10, kLabel},
    {-1, ControlKind::Static, "報酬：", 75, 35, 30, 10, kLabel},
    {1049, ControlKind::Static, "", 107, 35, 90, 10, kLabel},
    {-1, ControlKind::Static, "期限：", 199, 35, 30, 10, kLabel},
    {1050, ControlKind::Static, "", 229, 35, 26, 10, kLabel},
    {-1, ControlKind::Static, "詳細：", 7, 49, 30, 10, kLabel},
    {1048, ControlKind::Edit, "", 7, 61, 248, 84, kControl | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY},
    {1012, ControlKind::Button, "聽取意見", 7, 151, 60, 14, kPushButton},
    {1056, ControlKind::Button, "接受", 101, 151, 60, 14, kPushButton},
    {IDOK, ControlKind::Button, "關閉", 195, 151, 60, 14, kDefaultButton},
};

// 464: the wind orb's towns.
const DialogControlTemplate kWindOrb[] = {
    {-1, ControlKind::Static, "前往地點：", 7, 7, 60, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 18, 145, 80, kList},
    {IDOK, ControlKind::Button, "移動", 165, 18, 50, 14, kDefaultButton | WS_DISABLED},
    {IDCANCEL, ControlKind::Button, "放棄", 165, 38, 50, 14, kPushButton},
};

// 116: whether to save before the world's state would be lost.
const DialogControlTemplate kSaveConfirm[] = {
    {-1, ControlKind::Static, "要保存現在的狀況嗎？", 24, 13, 110, 15, kLabel},
    {IDOK, ControlKind::Button, "是", 4, 35, 45, 14, kDefaultButton},
    {IDNO, ControlKind::Button, "否", 52, 35, 45, 14, kPushButton},
    {IDCANCEL, ControlKind::Button, "取消", 107, 35, 45, 14, kPushButton},
};

// 152, 153 (and 213, the transfer tool's load dialog): the saved games of a
// folder (1025), the folders and drives (1026), the folder shown (1013) and
// the chosen line (1016).
const DWORD kFileList = kTabbedList | LBS_DISABLENOSCROLL;
// Templates 152 and 213 both point at this array, so moving a control or changing an id here
// alters both dialogs. The folder list spans 7 to 59 and the file list 64 to 260, which lines the
// latter up with the right edge of the group boxes (7 + 253); the buttons end at 310 of the 315
// units. SS_PATHELLIPSIS shortens the middle of a folder path too long for its 183 units, so that
// the end of the path stays readable. LBS_DISABLENOSCROLL greys the scroll bar of a short list
// instead of hiding it.
const DialogControlTemplate kLoadData[] = {
    {-1, ControlKind::Button, "目錄", 7, 2, 253, 21, kGroupBox},
    {1013, ControlKind::Static, "", 19, 11, 183, 9, kLabel | SS_PATHELLIPSIS},
    {-1, ControlKind::Button, "資料", 7, 26, 253, 21, kGroupBox},
    {1016, ControlKind::Static, "", 19, 35, 235, 9, kLabel},
    {1026, ControlKind::ListBox, "", 7, 53, 52, 68, kFileList},
    {1025, ControlKind::ListBox, "", 64, 53, 196, 68, kFileList},
    {IDOK, ControlKind::Button, "決定", 265, 9, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 265, 27, 45, 14, kPushButton},
};
// The ids match those of kLoadData one for one, so code that fills 1013, 1016, 1025 and 1026 can
// address either dialog in the same way; an id changed in one array has to change in the other
// too. The layouts are separate and differ by a unit: the file list starts at 65 and ends at 261,
// the chosen line is 236 wide instead of 235, and template 153 measures 314 x 130 against 315 x
// 131. A layout change in kLoadData does not reach this dialog.
const DialogControlTemplate kSaveData[] = {
    {-1, ControlKind::Button, "目錄", 7, 2, 253, 21, kGroupBox},
    {1013, ControlKind::Static, "", 19, 11, 183, 9, kLabel | SS_PATHELLIPSIS},
    {-1, ControlKind::Button, "資料", 7, 26, 253, 21, kGroupBox},
    {1016, ControlKind::Static, "", 19, 35, 236, 9, kLabel},
    {1026, ControlKind::ListBox, "", 7, 53, 52, 68, kFileList},
    {1025, ControlKind::ListBox, "", 65, 53, 196, 68, kFileList},
    {IDOK, ControlKind::Button, "決定", 265, 9, 45, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 265, 27, 45, 14, kPushButton},
};

// A row gives the id, caption, width, height, font size, font, style, control array and its
// length. std::size takes that length from the array, so a control added above needs no change
// here, though the dialog may need more room. Rows may share an array: 120 and 121 differ only in
// id and caption, as do 152 and 213. Row 451 has no array to measure, hence nullptr with a literal
// 0. Dialog units follow the font, so equal numbers in the size 11 rows (100, 102) and the
// FixedSys rows are not equal sizes on screen. Insert new rows in ascending id order.
const DialogTemplate kTemplates[] = {
    {100, "關於名冊謄寫器", 170, 62, 11, "細明體 & 新細明體(Truetype)", kDialogStyle, kPorterAbout, std::size(kPorterAbout)},
    {102, "名冊謄寫器", 282, 207, 11, "細明體 & 新細明體(Truetype)", kStockStyle, kStock, std::size(kStock)},
    {116, "確定要保存", 157, 54, 14, "FixedSys", kDialogStyle, kSaveConfirm, std::size(kSaveConfirm)},
    {120, "選擇攻擊對象", 124, 156, 14, "FixedSys", kDialogStyle, kSelectTarget, std::size(kSelectTarget)},
    {121, "選擇防禦對象", 124, 156, 14, "FixedSys", kDialogStyle, kSelectTarget, std::size(kSelectTarget)},
    {122, "使用特殊技能", 124, 208, 14, "FixedSys", kDialogStyle, kSelectSkill, std::size(kSelectSkill)},
    {123, "隊形的旋轉", 124, 76, 14, "FixedSys", kDialogStyle, kTurnFormation, std::size(kTurnFormation)},
    {132, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kYesNo, std::size(kYesNo)},
    {150, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kOk, std::size(kOk)},
    {152, "載入資料", 315, 131, 14, "FixedSys", kDialogStyle, kLoadData, std::size(kLoadData)},
    {153, "儲存資料", 314, 130, 14, "FixedSys", kDialogStyle, kSaveData, std::size(kSaveData)},
    {154, "移動", 248, 128, 14, "FixedSys", kModelessStyle, kTravel, std::size(kTravel)},
    {168, "前往洞窟", 164, 131, 14, "FixedSys", kDialogStyle, kDungeon, std::size(kDungeon)},
    {169, "委託一覽表", 204, 142, 14, "FixedSys", kModelessStyle, kMissionList, std::size(kMissionList)},
    {172, "分配道具", 195, 122, 14, "FixedSys", kModelessStyle, kDivide, std::size(kDivide)},
    {175, "", 156, 52, 14, "FixedSys", kDialogStyle, kTextInput, std::size(kTextInput)},
    {179, "創造世界", 204, 118, 14, "FixedSys", kDialogStyle, kCreateWorld, std::size(kCreateWorld)},
    {180, "請輸入角色類型", 208, 140, 14, "FixedSys", kNoCloseStyle, kCharType, std::size(kCharType)},
    {184, "戰鬥時的設定", 236, 125, 14, "FixedSys", kDialogStyle, kBattleSettings, std::size(kBattleSettings)},
    {191, "請輸入生日", 142, 52, 14, "FixedSys", kNoCloseStyle, kBirthday, std::size(kBirthday)},
    {213, "載入資料", 315, 131, 14, "FixedSys", kDialogStyle, kLoadData, std::size(kLoadData)},
    {225, "整理道具", 260, 138, 14, "FixedSys", kDialogStyle, kItemSort, std::size(kItemSort)},
    {292, "委託的詳細內容", 262, 172, 14, "FixedSys", kModelessStyle, kScenarioDetails, std::size(kScenarioDetails)},
    {450, "選擇怪獸", 182, 90, 14, "FixedSys", kDialogStyle, kTestMonster, std::size(kTestMonster)},
    // 451: the choice of a symbol; the dialog draws its own face and buttons.
    {451, "選擇符號", 216, 112, 14, "FixedSys", kDialogStyle, nullptr, 0},
    {464, "風之精珠", 224, 103, 14, "FixedSys", kDialogStyle, kWindOrb, std::size(kWindOrb)},
    {465, "請設定等級", 140, 98, 14, "FixedSys", kDialogStyle, kChildLevel, std::size(kChildLevel)},
    {518, "要逃走嗎？", 138, 32, 14, "FixedSys", kDialogStyle, kRunaway, std::size(kRunaway)},
};

}  // namespace

namespace resources {

// Registers the dialogs in four steps: first the table above, then the facility, party and item
// groups through their own functions. kTemplates sits in an unnamed namespace and is used nowhere
// else, so this call is its only way to the platform layer; run it before anything opens one of
// these dialogs by id. It takes no arguments and returns nothing, so a caller gets no report of
// how many templates were installed.
void InstallVg95Dialogs()
{
    // The table travels as a pointer and a count, with no end marker; std::size counts the rows,
    // 28 at present, so a new template is passed on without touching this line. Each row in turn
    // holds pointers to its control array and to string literals. All of these have static storage
    // and last until the program ends, so the pointers stay valid after this function returns. A
    // control array built on the stack would not give that guarantee.
    InstallDialogTemplates(kTemplates, std::size(kTemplates));
    // This call and the two after it pass no table, so a new row in kTemplates has no effect on
    // what they install. They run unconditionally and in a fixed order, after this table has been
    // handed over, and no result is looked at in between. A dialog that belongs to one of these
    // groups is to be changed in that group's own function, not by adding a second row with its id
    // above.
    InstallFacilityDialogs();
    InstallPartyDialogs();
    InstallItemDialogs();
}

}  // namespace resources
