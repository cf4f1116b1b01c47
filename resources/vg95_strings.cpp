// The game's string table: id and text, kept in order of id.
#include "resources/vg95_strings.h"

#include <iterator>

#include "platform/string_table.h"

namespace resources {

namespace {

const platform::StringTableEntry kStrings[] = {
    {32768, "無法確保所有的記憶體。\n請設定有效的swap檔案的大小\n為更大的數值"},
    {32770, "警告"},
    {32771, "無法正常寫入\n可能是容量不足或是磁碟機不對"},
    {32773, "無法正常讀入\n可能是磁碟機不對"},
};

}  // namespace

void InstallVg95StringTable()
{
    platform::InstallStringTable(kStrings, std::size(kStrings));
}

}  // namespace resources
