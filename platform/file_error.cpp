// Why a file operation failed, declared in file.h.
#include <cerrno>
#include <string>

#include "platform/cstring.h"
#include "platform/file.h"

namespace platform {

namespace {

thread_local int t_lastError = 0;

}  // namespace

void SetLastFileError(int error) { t_lastError = error; }

int LastFileError() { return t_lastError; }

std::string FileErrorReason(int error)
{
    switch (error) {
    case 0:
    case EBADF: return std::string();  // a file used against its opening: no reason a player can act on
    case EACCES:
    case EPERM: return "沒有存取的權限";
    case ENOSPC:
    case EDQUOT: return "磁碟的空間不足";
    case EFBIG: return "檔案超過了系統允許的大小";
    case EROFS: return "這是唯讀的檔案系統";
    case ENAMETOOLONG: return "名稱太長，資料夾無法容納";
    case EILSEQ:
    case EINVAL: return "資料夾無法容納這個名稱";
    case ENOENT: return "檔案或資料夾不存在";
    case ENOTDIR: return "路徑中有不是資料夾的東西";
    case EISDIR: return "那裡是一個資料夾";
    case ENODEV: return "那裡不是一般的檔案";
    case EEXIST: return "另一個程式正在寫入";
    case EIO: return "磁碟讀寫錯誤";
    case EMFILE:
    case ENFILE: return "開啟的檔案太多";
    default: break;
    }
    CString text;
    text.Format("系統錯誤 %d", error);
    return text.Bytes();
}

}  // namespace platform
