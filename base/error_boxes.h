// The standard boxes that report a failed read or write of saved data.
#pragma once

// "無法正常寫入..." in a system-modal error box captioned "警告".
void ShowWriteError();

// "無法正常讀入..." in a system-modal error box captioned "警告".
void ShowReadError();
