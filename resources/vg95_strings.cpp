// The game's string table: id and text, kept in order of id.
#include "resources/vg95_strings.h"

#include <iterator>

#include "platform/string_table.h"

namespace resources {

namespace {

// A new entry goes in at its place by id, for example 241 between 240 and 242; gaps in the numbers
// are allowed. Some ids are used by number elsewhere: CAboutDlg loads 32784, and CBaseChildWnd
// looks up its caption by m_nResourceId. 40003 is also a key command in kFrameKeys, but texts and
// commands are held in separate tables.
const platform::StringTableEntry kStrings[] = {
    {128, "VG95"},
    {208, "res\\plt_city.bmh"},
    {209, "res\\plt_map.bmh"},
    {210, "res\\plt_dung.bmh"},
    {211, "res\\op_title.bmh"},
    {230, "res\\wi_infc.bmh"},
    {231, "res\\wi_infd.bmh"},
    {232, "res\\wi_mapc.bmh"},
    {233, "res\\wi_mapd.bmh"},
    {234, "res\\wi_mapb.bmh"},
    {235, "res\\wi_sta00.bmh"},
    {236, "res\\wi_sta01.bmh"},
    {237, "res\\wi_sta02.bmh"},
    {238, "res\\wi_sta03.bmh"},
    {240, "res\\wi_stak.bmh"},
    {242, "res\\wi_vmain.bmh"},
    {244, "res\\wp_light.bmh"},
    {245, "res\\wp_ltile.bmh"},
    {256, "res\\wp_wiico.bmh"},
    {383, "res\\wp_item.bmh"},
    {384, "res\\wp_item2.bmh"},
    {388, "res\\PLT_BATT.BMH"},
    {32768, "無法確保所有的記憶體。\n請設定有效的swap檔案的大小\n為更大的數值"},
    {32770, "警告"},
    {32771, "無法正常寫入\n可能是容量不足或是磁碟機不對"},
    {32773, "無法正常讀入\n可能是磁碟機不對"},
    {32774, ".\\vg95.ini"},
    {32775, "Switch"},
    {32777, "ToolBar"},
    {32778, "StatusBar"},
    {32779, "ToolPalette"},
    {32780, "Music"},
    {32781, "SE"},
    {32782, "Movie"},
    {32783, "Mall"},
    {32784, "使用MMX (R) Technology "},
    {40000, "金錢不夠"},
    {40002, "無法達成再增加伙伴了。"},
    {40003, "沒有辦法再增加了。"},
};

}  // namespace

void InstallVg95StringTable()
{
    // The array is constant and lasts as long as the program, so a pointer and a count are enough.
    platform::InstallStringTable(kStrings, std::size(kStrings));
}

}  // namespace resources
