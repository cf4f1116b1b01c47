// The pages of the item, magic and give sheets and the gold amount dialog.
// Sizes are dialog units of the Ming face at 12 points; a page's caption is
// replaced by its member's name.
#include <iterator>

#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "resources/dialog_styles.h"
#include "resources/vg95_dialogs.h"

using namespace platform;
using namespace resources::dialog_styles;

namespace {

constexpr char kFace[] = "細明體";
constexpr int kPoints = 12;

// 177: a member's spells, each with its MP cost here, and the targets.
const DialogControlTemplate kMagic[] = {
    {-1, ControlKind::Static, "使用魔法：", 7, 7, 80, 10, kLabel},
    {1036, ControlKind::ListBox, "", 7, 19, 130, 120, kList},
    {-1, ControlKind::Static, "對象：", 144, 7, 60, 10, kLabel},
    {1008, ControlKind::ListBox, "", 144, 19, 84, 120, kList},
    {IDOK, ControlKind::Button, "決定", 235, 19, 48, 14, kDefaultButton},
    {1012, ControlKind::Button, "說明", 235, 37, 48, 14, kPushButton},
};

// 178: a member's items and the targets.
const DialogControlTemplate kItem[] = {
    {-1, ControlKind::Static, "使用道具：", 7, 7, 80, 10, kLabel},
    {1031, ControlKind::ListBox, "", 7, 19, 130, 120, kList},
    {-1, ControlKind::Static, "對象：", 144, 7, 60, 10, kLabel},
    {1032, ControlKind::ListBox, "", 144, 19, 84, 120, kList},
    {IDOK, ControlKind::Button, "決定", 235, 19, 48, 14, kDefaultButton},
    {1012, ControlKind::Button, "說明", 235, 37, 48, 14, kPushButton},
    {1033, ControlKind::Button, "丟棄", 235, 55, 48, 14, kPushButton},
};

// 438: the player's items beside a follower's, and the two hand-overs.
const DialogControlTemplate kGive[] = {
    {1055, ControlKind::Static, "", 7, 7, 110, 10, kLabel},
    {1057, ControlKind::ListBox, "", 7, 19, 110, 120, kList},
    {1059, ControlKind::Button, "交付 >>", 123, 40, 45, 14, kPushButton},
    {1060, ControlKind::Button, "金錢 >>", 123, 60, 45, 14, kPushButton},
    {1056, ControlKind::Static, "", 174, 7, 110, 10, kLabel},
    {1058, ControlKind::ListBox, "", 174, 19, 110, 120, kList},
};

// 458: how much gold to give.
const DialogControlTemplate kGoldAmount[] = {
    {-1, ControlKind::Button, "攜帶金錢", 7, 7, 120, 28, kGroupBox},
    {1068, ControlKind::Static, "", 14, 20, 92, 10, kFigure},
    {-1, ControlKind::Static, "G", 110, 20, 10, 10, kLabel},
    {-1, ControlKind::Static, "交付金額", 7, 45, 40, 10, kLabel},
    {1069, ControlKind::Edit, "", 50, 43, 56, 14, kControl | WS_BORDER | ES_AUTOHSCROLL},
    {1067, ControlKind::UpDown, "", 106, 43, 10, 14,
     kShown | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {IDOK, ControlKind::Button, "交付", 136, 7, 48, 14, kDefaultButton},
    {IDCANCEL, ControlKind::Button, "取消", 136, 25, 48, 14, kPushButton},
};

const DialogTemplate kTemplates[] = {
    {177, "", 290, 146, kPoints, kFace, kPageStyle, kMagic, std::size(kMagic)},
    {178, "", 290, 146, kPoints, kFace, kPageStyle, kItem, std::size(kItem)},
    {438, "", 291, 146, kPoints, kFace, kPageStyle, kGive, std::size(kGive)},
    {458, "要交出多少呢", 191, 64, kPoints, kFace, kDialogStyle, kGoldAmount, std::size(kGoldAmount)},
};

}  // namespace

namespace resources {

void InstallItemDialogs() { InstallDialogTemplates(kTemplates, std::size(kTemplates)); }

}  // namespace resources
