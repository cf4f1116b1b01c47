// Shared by platform's window sources: text conversion for Qt and the
// frame's bookkeeping of its bars. Not for the game's folders.
#pragma once

#include <string>

class CMDIFrameWnd;
class CToolBar;
class QMainWindow;
class QMdiArea;
class QString;
struct CCmdUI;

namespace platform::detail {

QString QtText(const char* cp950);
QString QtText(const std::string& cp950);
// Text from Qt back to code page 950.
std::string Cp950Text(const QString& text);
// The first line of the command's string, the prompt of menus and buttons.
QString CommandPrompt(unsigned id);

void AddFrameBar(CMDIFrameWnd* frame, CToolBar* bar);
void RemoveFrameBar(CMDIFrameWnd* frame, CToolBar* bar);
void UpdateCommand(CMDIFrameWnd* frame, CCmdUI* ui);
// The MDI client area of a frame, or null.
QMdiArea* FrameClient(CMDIFrameWnd* frame);
// The frame's Qt window, or null.
QMainWindow* FrameWindow(const CMDIFrameWnd* frame);

}  // namespace platform::detail
