// The standard boxes that report a failed read or write of saved data, and
// a picture file that can't be opened.
#pragma once

// "無法正常寫入..." in a system-modal error box captioned "警告". Its second
// line, a guess at the cause, gives way to the reason of the last failed
// file operation when the system gave one (LastFileError); path, when
// given, names the file before it.
void ShowWriteError(const char* path = nullptr);

// "無法正常讀入..." in the same way.
void ShowReadError(const char* path = nullptr);

// "檔案讀取失敗 = %s" with the file name, in a system-modal error box with the
// default caption.
void ShowPictureReadError(const char* fileName);

// A saved block whose values can't be right: the text, in a system-modal
// error box captioned "警告".
void ShowDamagedDataError(const char* text);
