// The program's bitmap, icon and cursor resources as Qt images, for
// platform's own sources (the header names Qt's classes without including
// them).
#pragma once

#include "platform/win_types.h"

class QCursor;
class QIcon;
class QImage;

namespace platform::detail {

// Bitmap resource id (8 or 24 bits per pixel) as an opaque image; a null
// image when there is none or it is malformed.
QImage BitmapResourceImage(UINT id);
// Icon resource id, colour index 0 transparent; a null icon when there is none.
QIcon IconResource(UINT id);
// Cursor resource id with its hot spot; false when there is none.
bool CursorResource(UINT id, QCursor* cursor);

}  // namespace platform::detail
