// The pages of the facility sheet, the equipment sheet and the battle's
// order sheet, sorted by id.
// Sizes are dialog units of the Ming face at 12 points; the template's
// caption is the page's tab caption.
#include <iterator>

#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "resources/dialog_styles.h"
#include "resources/vg95_dialogs.h"

using namespace platform;
using namespace resources::dialog_styles;

namespace {

// Describes the tab pages of the facility, equipment, battle order and contact sheets as constant
// data and hands them to the platform in one call. A page is an array of controls: id, kind, text,
// left, top, width, height, style. kTemplates joins each array to a template id, and
// InstallFacilityDialogs passes on the whole table. Ids hold only within a page: 1036 is an edit,
// a static, a radio button or a list box by page. Row order counts: UDS_AUTOBUDDY ties an up-down
// to the control before it, so it directly follows its edit, and WS_GROUP starts a new radio
// choice.
constexpr char kFace[] = "細明體";
constexpr int kPoints = 12;

// 137: buying.
const DialogControlTemplate kBuy[] = {
    {1001, ControlKind::Static, "商品清單", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "買入", 185, 19, 52, 14, kDefaultButton},
    {1004, ControlKind::Button, "說明", 185, 37, 52, 14, kPushButton},
    {1010, ControlKind::Button, "竊取", 185, 55, 52, 14, kPushButton},
    {1002, ControlKind::Button, "攜帶金錢", 185, 107, 52, 32, kGroupBox},
    {1003, ControlKind::Static, "123456789", 189, 122, 44, 10, kFigure},
};

// 138: selling.
const DialogControlTemplate kSell[] = {
    {1005, ControlKind::Static, "攜帶道具", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "賣掉", 185, 19, 52, 14, kDefaultButton},
    {1004, ControlKind::Button, "說明", 185, 37, 52, 14, kPushButton},
    {1002, ControlKind::Button, "攜帶金錢", 185, 107, 52, 32, kGroupBox},
    {1003, ControlKind::Static, "123456789", 189, 122, 44, 10, kFigure},
};

// 139: strengthening and enhancing.
const DialogControlTemplate kPowerup[] = {
    {1005, ControlKind::Static, "可以強化的道具", 7, 7, 100, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "強化", 185, 19, 52, 14, kDefaultButton},
    {1004, ControlKind::Button, "說明", 185, 37, 52, 14, kPushButton},
    {1002, ControlKind::Button, "攜帶金錢", 185, 107, 52, 32, kGroupBox},
    {1003, ControlKind::Static, "123456789", 189, 122, 44, 10, kFigure},
};

// 140, 461: a request board (the inn's, the dark guild's).
const DialogControlTemplate kMission[] = {
    {-1, ControlKind::Static, "委託：", 9, 7, 24, 10, kLabel},
    {-1, ControlKind::Static, "報酬", 42, 7, 24, 10, kLabel},
    {-1, ControlKind::Static, "期限", 62, 7, 20, 10, kLabel},
    {-1, ControlKind::Static, "委託人", 84, 7, 40, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "接受", 185, 19, 52, 14, kDefaultButton},
    {1004, ControlKind::Button, "詳細", 185, 37, 52, 14, kPushButton},
    {1005, ControlKind::Button, "中止", 185, 55, 52, 14, kPushButton},
};

// 141: the inn's stay.
const DialogControlTemplate kStay[] = {
    {-1, ControlKind::Static, "日數：", 12, 21, 30, 10, kLabel},
    {1047, ControlKind::Edit, "", 44, 19, 36, 14, kControl | WS_BORDER | ES_AUTOHSCROLL},
    {1067, ControlKind::UpDown, "", 80, 19, 10, 14, kShown | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {1065, ControlKind::Button, "住宿", 104, 19, 52, 14, kDefaultButton},
    {-1, ControlKind::Button, "攜帶金錢", 7, 46, 110, 30, kGroupBox},
    {1003, ControlKind::Static, "", 14, 60, 90, 10, kFigure},
    {-1, ControlKind::Button, "住宿費用", 7, 84, 110, 46, kGroupBox},
    {-1, ControlKind::Static, "一晚：", 14, 98, 30, 10, kLabel},
    {1025, ControlKind::Static, "", 46, 98, 58, 10, kFigure},
    {-1, ControlKind::Static, "合計：", 14, 112, 30, 10, kLabel},
    {1007, ControlKind::Static, "", 46, 112, 58, 10, kFigure},
};

// 142, 462: the reports of finished requests (the inn's, the dark guild's).
const DialogControlTemplate kInfo[] = {
    {-1, ControlKind::Static, "情報：", 9, 7, 30, 10, kLabel},
    {-1, ControlKind::Static, "完成日", 46, 7, 40, 10, kLabel},
    {-1, ControlKind::Static, "受託人", 104, 7, 40, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {1004, ControlKind::Button, "詳細", 185, 19, 52, 14, kDefaultButton},
};

// 143: the tavern.
const DialogControlTemplate kTavern[] = {
    {-1, ControlKind::Static, "探險家：", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "邀請", 185, 19, 52, 14, kDefaultButton},
    {1004, ControlKind::Button, "詳細", 185, 37, 52, 14, kPushButton},
    {1013, ControlKind::Button, "聽傳聞", 185, 91, 52, 14, kPushButton},
    {1012, ControlKind::Button, "聽歌", 185, 109, 52, 14, kPushButton},
};

// 144: the house purchase.
const DialogControlTemplate kHouse[] = {
    {-1, ControlKind::Button, "購買的房子", 7, 7, 110, 62, kGroupBox},
    {1032, ControlKind::Button, "貧窮的房子", 16, 21, 90, 12, kRadio | WS_GROUP},
    {1033, ControlKind::Button, "一般的房子", 16, 36, 90, 12, kRadio},
    {1034, ControlKind::Button, "豪華的房子", 16, 51, 90, 12, kRadio},
    {IDOK, ControlKind::Button, "買入", 130, 12, 52, 14, kDefaultButton},
    {-1, ControlKind::Button, "攜帶金錢", 7, 76, 110, 30, kGroupBox},
    {1003, ControlKind::Static, "", 14, 90, 90, 10, kFigure},
    {-1, ControlKind::Button, "費用", 7, 110, 110, 30, kGroupBox},
    {1007, ControlKind::Static, "", 14, 124, 90, 10, kFigure},
};

// 145: the temple's revival of the dead.
const DialogControlTemplate kCure[] = {
    {-1, ControlKind::Static, "屍體：", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kList},
    {IDOK, ControlKind::Button, "起死回生", 185, 19, 52, 14, kDefaultButton},
    {1002, ControlKind::Button, "攜帶金錢", 185, 107, 52, 32, kGroupBox},
    {1003, ControlKind::Static, "", 189, 122, 44, 10, kFigure},
};

// 146: the temple's donation.
const DialogControlTemplate kDonate[] = {
    {1002, ControlKind::Button, "攜帶金錢", 7, 7, 110, 30, kGroupBox},
    {1003, ControlKind::Static, "", 14, 21, 90, 10, kFigure},
    {-1, ControlKind::Static, "捐獻金額", 7, 50, 40, 10, kLabel},
    {1011, ControlKind::Edit, "", 48, 48, 46, 14, kControl | WS_BORDER | ES_AUTOHSCROLL},
    {1067, ControlKind::UpDown, "", 94, 48, 10, 14, kShown | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {1030, ControlKind::Button, "捐獻", 124, 48, 52, 14, kDefaultButton},
};

// 147-149, 158: the training of one ability.
const DialogControlTemplate kTraining[] = {
    {IDOK, ControlKind::Button, "訓練", 185, 19, 52, 14, kDefaultButton},
    {-1, ControlKind::Button, "攜帶金錢", 7, 7, 110, 30, kGroupBox},
    {1003, ControlKind::Static, "", 14, 21, 90, 10, kFigure},
    {-1, ControlKind::Button, "訓練費用", 7, 41, 110, 30, kGroupBox},
    {1007, ControlKind::Static, "", 14, 55, 90, 10, kFigure},
    {-1, ControlKind::Button, "現在的能力值", 7, 75, 110, 30, kGroupBox},
    {1044, ControlKind::Static, "", 14, 89, 90, 10, kFigure},
    {-1, ControlKind::Button, "狀態", 7, 109, 170, 30, kGroupBox},
    {1024, ControlKind::Static, "", 14, 123, 156, 10, kLabel},
};

// 151: one member's equipment.
const DialogControlTemplate kEquip[] = {
    {-1, ControlKind::Static, "武器：", 7, 11, 34, 10, kLabel},
    {1014, ControlKind::ComboBox, "", 42, 9, 130, 90, kDropDown},
    {-1, ControlKind::Static, "盾：", 7, 31, 34, 10, kLabel},
    {1015, ControlKind::ComboBox, "", 42, 29, 130, 90, kDropDown},
    {-1, ControlKind::Static, "鎧甲：", 7, 51, 34, 10, kLabel},
    {1016, ControlKind::ComboBox, "", 42, 49, 130, 90, kDropDown},
    {-1, ControlKind::Static, "頭盔：", 7, 71, 34, 10, kLabel},
    {1017, ControlKind::ComboBox, "", 42, 69, 130, 90, kDropDown},
    {-1, ControlKind::Static, "特殊：", 7, 91, 34, 10, kLabel},
    {1018, ControlKind::ComboBox, "", 42, 89, 130, 90, kDropDown},
    {1012, ControlKind::Button, "自動裝備", 180, 9, 56, 14, kPushButton},
    {1013, ControlKind::Button, "全部脫掉", 180, 27, 56, 14, kPushButton},
    {1019, ControlKind::Button, "說明", 180, 45, 56, 14, kPushButton},
};

// 159, 165: the house's storage and exhibit: the house's items on the left,
// the bag on the right, the two buttons between.
const DialogControlTemplate kHouseStorage[] = {
    {-1, ControlKind::Static, "保管道具 :", 7, 7, 90, 10, kLabel},
    {1025, ControlKind::ListBox, "", 7, 19, 92, 120, kList},
    {1023, ControlKind::Button, "<< 保管", 104, 50, 36, 14, kPushButton},
    {1024, ControlKind::Button, "取出 >>", 104, 72, 36, 14, kPushButton},
    {-1, ControlKind::Static, "攜帶道具 :", 145, 7, 90, 10, kLabel},
    {1008, ControlKind::ListBox, "", 145, 19, 92, 120, kList},
};
// Template 165 has the geometry of kHouseStorage but ids of its own: 1026 for the house's list,
// 1027 for the bag, 1028 to put an item on show and 1029 to take it back, where storage uses 1025,
// 1008, 1023 and 1024. Code for one page therefore can't address the other's controls. 1029 is
// also an amount text in kHouseGold, kHouseRest and kHouseExtend, so look it up in its own page.
// Across, the lists span 7-99 and 145-237 and the buttons 104-140, which leaves gaps of 5 and a
// right margin of 7 in a page 244 wide.
const DialogControlTemplate kHouseExhibit[] = {
    {-1, ControlKind::Static, "陳列道具:", 7, 7, 90, 10, kLabel},
    {1026, ControlKind::ListBox, "", 7, 19, 92, 120, kList},
    {1028, ControlKind::Button, "<< 陳列", 104, 50, 36, 14, kPushButton},
    {1029, ControlKind::Button, "取出 >>", 104, 72, 36, 14, kPushButton},
    {-1, ControlKind::Static, "攜帶道具:", 145, 7, 90, 10, kLabel},
    {1027, ControlKind::ListBox, "", 145, 19, 92, 120, kList},
};

// 160: the house's residents and the party.
const DialogControlTemplate kHouseMembers[] = {
    {-1, ControlKind::Static, "房子 :", 7, 7, 90, 10, kLabel},
    {1032, ControlKind::ListBox, "", 7, 19, 92, 120, kList},
    {1030, ControlKind::Button, "<< 脫離", 104, 50, 36, 14, kPushButton},
    {1031, ControlKind::Button, "加入>>", 104, 72, 36, 14, kPushButton},
    {-1, ControlKind::Static, "伙伴成員 :", 145, 7, 90, 10, kLabel},
    {1033, ControlKind::ListBox, "", 145, 19, 92, 120, kList},
};

// 161: the house's bank.
const DialogControlTemplate kHouseGold[] = {
    {-1, ControlKind::Button, "攜帶金錢", 7, 7, 110, 30, kGroupBox},
    {1029, ControlKind::Static, "", 14, 21, 90, 10, kFigure},
    {-1, ControlKind::Button, "貯金", 7, 44, 110, 30, kGroupBox},
    {1030, ControlKind::Static, "", 14, 58, 90, 10, kFigure},
    {-1, ControlKind::Static, "金額：", 12, 88, 30, 10, kLabel},
    {1036, ControlKind::Edit, "", 44, 86, 50, 14, kControl | WS_BORDER | ES_AUTOHSCROLL},
    {1072, ControlKind::UpDown, "", 94, 86, 10, 14, kShown | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {1037, ControlKind::Button, "存入", 130, 12, 52, 14, kDefaultButton},
    {1038, ControlKind::Button, "領出", 130, 30, 52, 14, kPushButton},
};

// 162: the proposal.
const DialogControlTemplate kHousePropose[] = {
    {-1, ControlKind::Static, "求婚對象", 7, 7, 80, 10, kLabel},
    {1039, ControlKind::ListBox, "", 7, 19, 170, 120, kList},
    {1037, ControlKind::Button, "決定", 185, 19, 52, 14, kDefaultButton},
};

// 163: the rest at home.
const DialogControlTemplate kHouseRest[] = {
    {-1, ControlKind::Button, "住宿", 7, 7, 110, 62, kGroupBox},
    {1032, ControlKind::Button, "一年", 16, 21, 90, 12, kRadio | WS_GROUP},
    {1033, ControlKind::Button, "指定日數", 16, 36, 90, 12, kRadio},
    {-1, ControlKind::Static, "日數：", 26, 52, 30, 10, kLabel},
    {1070, ControlKind::Edit, "", 58, 50, 36, 14, kControl | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP},
    {1067, ControlKind::UpDown, "", 94, 50, 10, 14, kShown | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {IDOK, ControlKind::Button, "決定", 130, 12, 52, 14, kDefaultButton},
    {-1, ControlKind::Button, "攜帶金錢", 7, 76, 110, 30, kGroupBox},
    {1029, ControlKind::Static, "", 14, 90, 90, 10, kFigure},
    {-1, ControlKind::Button, "費用", 7, 110, 110, 30, kGroupBox},
    {1030, ControlKind::Static, "", 14, 124, 90, 10, kFigure},
};

// 164: the extension.
const DialogControlTemplate kHouseExtend[] = {
    {-1, ControlKind::Button, "現在的房子", 7, 7, 110, 30, kGroupBox},
    {1036, ControlKind::Static, "", 14, 21, 90, 10, kLabel},
    {IDOK, ControlKind::Button, "增建", 130, 12, 52, 14, kDefaultButton},
    {1042, ControlKind::Button, "攜帶金錢", 7, 76, 110, 30, kGroupBox},
    {1029, ControlKind::Static, "", 14, 90, 90, 10, kFigure},
    {1043, ControlKind::Button, "費用", 7, 110, 110, 30, kGroupBox},
    {1038, ControlKind::Static, "", 14, 124, 90, 10, kFigure},
};

// 463: the children's education.
const DialogControlTemplate kHouseEducation[] = {
    {-1, ControlKind::Static, "小孩 :", 7, 7, 80, 10, kLabel},
    {1075, ControlKind::ListBox, "", 7, 19, 100, 120, kList},
    {-1, ControlKind::Button, "科目", 114, 7, 62, 86, kGroupBox},
    {1076, ControlKind::Button, "戰士", 120, 20, 50, 12, kRadio | WS_GROUP},
    {1035, ControlKind::Button, "魔法", 120, 34, 50, 12, kRadio},
    {1036, ControlKind::Button, "僧侶", 120, 48, 50, 12, kRadio},
    {1077, ControlKind::Button, "盜賊", 120, 62, 50, 12, kRadio},
    {1081, ControlKind::Button, "標準", 120, 76, 50, 12, kRadio},
    {IDOK, ControlKind::Button, "決定", 185, 12, 52, 14, kDefaultButton | WS_GROUP},
    {1013, ControlKind::Button, "詳細", 185, 30, 52, 14, kPushButton},
    {-1, ControlKind::Button, "攜帶金錢", 114, 97, 62, 21, kGroupBox},
    {1032, ControlKind::Static, "", 118, 106, 54, 10, kFigure},
    {-1, ControlKind::Button, "費用", 114, 119, 62, 21, kGroupBox},
    {1038, ControlKind::Static, "", 118, 128, 54, 10, kFigure},
};

// 155: the information broker's search.
const DialogControlTemplate kBrokerSearch[] = {
    {-1, ControlKind::Static, "對象的名字：", 7, 9, 52, 10, kLabel},
    {1015, ControlKind::Edit, "", 60, 7, 117, 14, kControl | WS_BORDER | ES_AUTOHSCROLL},
    {-1, ControlKind::Button, "對象的種類", 7, 28, 110, 62, kGroupBox},
    {1017, ControlKind::Button, "道具", 16, 42, 90, 12, kRadio | WS_GROUP},
    {1018, ControlKind::Button, "人物", 16, 57, 90, 12, kRadio},
    {1064, ControlKind::Button, "洞窟", 16, 72, 90, 12, kRadio},
    {IDOK, ControlKind::Button, "調查", 185, 7, 52, 14, kDefaultButton},
    {1014, ControlKind::Button, "攜帶金錢", 7, 98, 110, 30, kGroupBox},
    {1022, ControlKind::Static, "", 14, 112, 90, 10, kFigure},
};

// 156: the broker's investigation of a request in hand.
const DialogControlTemplate kInvestigation[] = {
    {-1, ControlKind::Static, "委託:", 9, 7, 40, 10, kLabel},
    {1021, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "調查", 185, 19, 52, 14, kDefaultButton},
    {1014, ControlKind::Button, "攜帶金錢", 185, 107, 52, 32, kGroupBox},
    {1022, ControlKind::Static, "", 189, 122, 44, 10, kFigure},
};

// 157: the nations' entry passes.
const DialogControlTemplate kPasses[] = {
    {-1, ControlKind::Static, "國名：", 9, 7, 40, 10, kLabel},
    {1047, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "買入", 185, 19, 52, 14, kDefaultButton},
    {1014, ControlKind::Button, "攜帶金錢", 185, 107, 52, 32, kGroupBox},
    {1022, ControlKind::Static, "", 189, 122, 44, 10, kFigure},
};

// 185: an order shouted in battle and its target.
const DialogControlTemplate kShout[] = {
    {-1, ControlKind::Static, "內容：", 7, 7, 96, 10, kLabel},
    {1036, ControlKind::ListBox, "", 7, 19, 96, 100, kList},
    {-1, ControlKind::Static, "對象：", 111, 7, 126, 10, kLabel},
    {1008, ControlKind::ListBox, "", 111, 19, 126, 100, kList},
    {IDOK, ControlKind::Button, "決定", 185, 125, 52, 14, kDefaultButton},
};

// 186-189: the contact pages: talk, invitation, theft, attack.
const DialogControlTemplate kContactTalk[] = {
    {-1, ControlKind::Static, "探險家：", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "說話", 185, 19, 52, 14, kDefaultButton},
    {1012, ControlKind::Button, "詳細", 185, 37, 52, 14, kPushButton},
};
// Template 187 repeats the ids and rectangles of kContactTalk; only the label and the caption of
// IDOK differ. It looks much like kTavern, which also invites from a list, but the ids don't carry
// over: details are 1012 here and 1004 there, while 1012 in the tavern is the button for hearing a
// song. A handler moved from one page to the other would answer the wrong button. The list ends at
// 7 + 170 = 177 and the buttons start at 185, the same column as on the facility pages with a list
// of that width.
const DialogControlTemplate kContactJoin[] = {
    {-1, ControlKind::Static, "探險家", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "邀請", 185, 19, 52, 14, kDefaultButton},
    {1012, ControlKind::Button, "詳細", 185, 37, 52, 14, kPushButton},
};
// Template 188 is the contact page with two lists, the adventurers (1000) and the things they
// carry (1008). They share the space of the single list on the other contact pages: 80 + a gap of
// 5 + 85 = 170, so the right edge stays at 177 and the button column at 185. Both lists have
// LBS_NOTIFY, so the page has to tell their notifications apart by id. There are two buttons for
// information: 1012 keeps the meaning it has on the other contact pages, and 1004 carries the
// caption used beside the item lists of kBuy and kSell. The buttons stand 18 units apart, 14 high
// with 4 between.
const DialogControlTemplate kContactSteal[] = {
    {-1, ControlKind::Static, "探險家：", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 80, 120, kTabbedList},
    {-1, ControlKind::Static, "攜帶物：", 92, 7, 80, 10, kLabel},
    {1008, ControlKind::ListBox, "", 92, 19, 85, 120, kTabbedList},
    {IDOK, ControlKind::Button, "竊取", 185, 19, 52, 14, kDefaultButton},
    {1004, ControlKind::Button, "說明", 185, 37, 52, 14, kPushButton},
    {1012, ControlKind::Button, "詳細", 185, 55, 52, 14, kPushButton},
};
// Template 189 has the same three ids and the same rectangles as kContactTalk and kContactJoin.
// IDOK is the action of whichever contact page it stands on (talk, invite, steal, attack), so the
// id alone doesn't tell what was chosen; the page it came from does. A change to the layout or to
// an id here should be made in the other two arrays as well, or the pages will no longer line up
// when the player switches tabs. The label has the id -1, which labels and frames share throughout
// these pages, so it can't be used to find one of them.
const DialogControlTemplate kContactAttack[] = {
    {-1, ControlKind::Static, "探險家", 7, 7, 80, 10, kLabel},
    {1000, ControlKind::ListBox, "", 7, 19, 170, 120, kTabbedList},
    {IDOK, ControlKind::Button, "襲擊", 185, 19, 52, 14, kDefaultButton},
    {1012, ControlKind::Button, "詳細", 185, 37, 52, 14, kPushButton},
};

// Each row gives id, tab caption, width, height, font, page style, then the control array and its
// length. The 33 rows use 28 arrays: kTraining serves 147, 148, 149 and 158, kMission 140 and 461,
// kInfo 142 and 462, so an edit to a shared array changes all its pages. std::size follows when a
// control is added, but nothing checks that it names the same array as the pointer beside it; a
// longer array's size would make readers run past the end. Trailing spaces belong to the captions,
// so comparing one with the bare word fails. Keep the ids ascending and unique.
const DialogTemplate kTemplates[] = {
    {137, "買入  ", 244, 146, kPoints, kFace, kPageStyle, kBuy, std::size(kBuy)},
    {138, "賣掉  ", 244, 146, kPoints, kFace, kPageStyle, kSell, std::size(kSell)},
    {139, "強化  ", 244, 146, kPoints, kFace, kPageStyle, kPowerup, std::size(kPowerup)},
    {140, "委託  ", 244, 146, kPoints, kFace, kPageStyle, kMission, std::size(kMission)},
    {141, "住宿  ", 244, 146, kPoints, kFace, kPageStyle, kStay, std::size(kStay)},
    {142, "情報  ", 244, 146, kPoints, kFace, kPageStyle, kInfo, std::size(kInfo)},
    {143, "酒館  ", 244, 146, kPoints, kFace, kPageStyle, kTavern, std::size(kTavern)},
    {144, "建築  ", 244, 146, kPoints, kFace, kPageStyle, kHouse, std::size(kHouse)},
    {145, "起死回生  ", 244, 146, kPoints, kFace, kPageStyle, kCure, std::size(kCure)},
    {146, "捐獻  ", 244, 146, kPoints, kFace, kPageStyle, kDonate, std::size(kDonate)},
    {147, "智力  ", 244, 146, kPoints, kFace, kPageStyle, kTraining, std::size(kTraining)},
    {148, "臂力  ", 244, 146, kPoints, kFace, kPageStyle, kTraining, std::size(kTraining)},
    {149, "敏捷  ", 244, 146, kPoints, kFace, kPageStyle, kTraining, std::size(kTraining)},
    {151, "裝備", 244, 112, kPoints, kFace, kPageStyle, kEquip, std::size(kEquip)},
    {155, "情報  ", 244, 146, kPoints, kFace, kPageStyle, kBrokerSearch, std::size(kBrokerSearch)},
    {156, "有關委託    ", 244, 146, kPoints, kFace, kPageStyle, kInvestigation, std::size(kInvestigation)},
    {157, "通行證  ", 244, 146, kPoints, kFace, kPageStyle, kPasses, std::size(kPasses)},
    {158, "魅力  ", 244, 146, kPoints, kFace, kPageStyle, kTraining, std::size(kTraining)},
    {159, "保管  ", 244, 146, kPoints, kFace, kPageStyle, kHouseStorage, std::size(kHouseStorage)},
    {160, "伙伴  ", 244, 146, kPoints, kFace, kPageStyle, kHouseMembers, std::size(kHouseMembers)},
    {161, "金錢  ", 244, 146, kPoints, kFace, kPageStyle, kHouseGold, std::size(kHouseGold)},
    {162, "求婚  ", 244, 146, kPoints, kFace, kPageStyle, kHousePropose, std::size(kHousePropose)},
    {163, "休養  ", 244, 146, kPoints, kFace, kPageStyle, kHouseRest, std::size(kHouseRest)},
    {164, "增建  ", 244, 146, kPoints, kFace, kPageStyle, kHouseExtend, std::size(kHouseExtend)},
    {165, "陳列  ", 244, 146, kPoints, kFace, kPageStyle, kHouseExhibit, std::size(kHouseExhibit)},
    {185, "打招呼", 244, 146, kPoints, kFace, kPageStyle, kShout, std::size(kShout)},
    {186, "交談     ", 244, 146, kPoints, kFace, kPageStyle, kContactTalk, std::size(kContactTalk)},
    {187, "邀伙伴入夥", 244, 146, kPoints, kFace, kPageStyle, kContactJoin, std::size(kContactJoin)},
    {188, "竊取", 244, 146, kPoints, kFace, kPageStyle, kContactSteal, std::size(kContactSteal)},
    {189, "當場襲擊     ", 244, 146, kPoints, kFace, kPageStyle, kContactAttack, std::size(kContactAttack)},
    {461, "黑暗同業公會", 244, 146, kPoints, kFace, kPageStyle, kMission, std::size(kMission)},
    {462, "黑暗同業公會情報", 244, 146, kPoints, kFace, kPageStyle, kInfo, std::size(kInfo)},
    {463, "教育  ", 244, 146, kPoints, kFace, kPageStyle, kHouseEducation, std::size(kHouseEducation)},
};

}  // namespace

namespace resources {

// The table and its arrays are private to this source, so this call is the way the rest of the
// program gets at the pages; make it before a sheet asks for one of these ids. It passes the
// address of the first row and the count, 33 at present, which grows by itself with the table. The
// rows point to control arrays and strings that exist for the whole run of the program, so the
// pointers stay valid after the call returns. A new page needs a control array and a row in
// kTemplates, and no change here.
void InstallFacilityDialogs() { InstallDialogTemplates(kTemplates, std::size(kTemplates)); }

}  // namespace resources
