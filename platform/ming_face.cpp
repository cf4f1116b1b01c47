#include "platform/ming_face.h"

#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QString>

#include "platform/gdi_constants.h"
#include "platform/internal/event_loop_internal.h"

namespace platform {

std::string DrawnMingFamily()
{
    // The window system's application, as the windows need it: the face may
    // be asked for before any window is made.
    detail::EnsureApplication();
    QFont font(QString::fromLatin1(kInstalledMingFamily));
    font.setPixelSize(kSystemFontHeight);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    // The family the request is matched with, then the face file behind it:
    // a substitution rule may answer the name with another file. (Without
    // any face to match, Qt has no file to make a raw font of.)
    const QString matched = QFontInfo(font).family();
    if (matched != QString::fromLatin1(kInstalledMingFamily)) return matched.toStdString();
    const QRawFont face = QRawFont::fromFont(font);
    return face.isValid() ? face.familyName().toStdString() : std::string();
}

bool HasMingFace() { return DrawnMingFamily() == kInstalledMingFamily; }

std::string MissingMingFaceText()
{
    const std::string drawn = DrawnMingFamily();
    return std::string("the font ") + kMingFaceName + " (" + kInstalledMingFamily +
           ") is not installed: install the Debian package " + kMingFacePackage +
           "; Qt would draw the game's texts with " + (drawn.empty() ? "no font at all" : drawn);
}

}  // namespace platform
