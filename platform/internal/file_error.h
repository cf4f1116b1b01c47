// The reason kept for LastFileError (file.h), set by the file functions.
#pragma once

namespace platform {

void SetLastFileError(int error);

}  // namespace platform
