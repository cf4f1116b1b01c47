// A DIB section as a Qt image, for the windows that show surfaces: an 8-bit
// section becomes Format_Indexed8 with its colour table, a 32-bit one
// Format_RGB32. For platform's own sources (the header names Qt's class
// without including it).
#pragma once

class QImage;

namespace platform {

class DibSection;

QImage DibSectionToImage(const DibSection& section);

}  // namespace platform
