/*
 * Looks at and works the main window's menus, tool bars and floating palettes, and the help
 * window, through Qt's widgets alone. Each call searches the widgets afresh, so no state is kept
 * between calls, and a missing window gives an empty, zero or false result or no action. Command
 * buttons are known by an object name that is a number, and the type of the window they lie in
 * tells palettes from docked bars. Pictures come from grab, which paints anew, while
 * MainClientShownPixel reads what was painted last.
 */
#include "platform/testing/frame_probe.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QInternal>
#include <QLatin1String>
#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPaintDevice>
#include <QPainter>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTest>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>

namespace platform_testing {

namespace {

// A hidden main window counts as none.
QMainWindow* MainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible()) return window;
    }
    return nullptr;
}

QWidget* ToolBarItem(int index)
{
    QMainWindow* window = MainWindow();
    if (!window) return nullptr;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        const QList<QAction*> actions = bar->actions();
        // The index counts within one bar, separators included, and the first bar long enough
        // supplies the item: with bars of 3 and 8 actions, index 5 comes from the second.
        if (index >= 0 && index < actions.size()) return bar->widgetForAction(actions[index]);
    }
    return nullptr;
}

}  // namespace

bool SwitchAwayFromMainWindowAndBack()
{
    QMainWindow* window = MainWindow();
    if (!window) return false;
    // A real second window takes the activation, so the main window goes through a true loss and
    // return of it. The window is destroyed when the function returns.
    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other)) return false;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

std::vector<TopMenu> MainMenuBar()
{
    std::vector<TopMenu> menus;
    QMainWindow* window = MainWindow();
    if (!window) return menus;
    for (QAction* action : window->menuBar()->actions())
        menus.push_back({action->text().toStdString(), action->isEnabled()});
    return menus;
}

std::vector<std::string> OpenedMenuItems(const std::vector<int>& path)
{
    std::vector<std::string> texts;
    QMainWindow* window = MainWindow();
    if (!window || path.empty()) return texts;
    QList<QAction*> actions = window->menuBar()->actions();
    QMenu* menu = nullptr;
    // Each step goes one menu deeper: {1, 0} opens the second menu of the bar, then the submenu at
    // its first item, and lists that. A position out of range or without a submenu ends the walk
    // with an empty list.
    for (int position : path) {
        if (position < 0 || position >= actions.size() || !actions[position]->menu()) return texts;
        menu = actions[position]->menu();
        // Sent by hand, and before the actions are read, so that code which fills or updates the
        // menu on opening has run, although no popup appears.
        emit menu->aboutToShow();
        actions = menu->actions();
    }
    for (QAction* action : actions) texts.push_back(action->text().toStdString());
    return texts;
}

std::vector<TopMenu> OpenedMenuStates(const std::vector<int>& path)
{
    std::vector<TopMenu> items;
    QMainWindow* window = MainWindow();
    if (!window || path.empty()) return items;
    QList<QAction*> actions = window->menuBar()->actions();
    for (int position : path) {
        if (position < 0 || position >= actions.size() || !actions[position]->menu()) return items;
        QMenu* menu = actions[position]->menu();
        // As in OpenedMenuItems, the signal must come first, or the states read below could be
        // those from before the menu's update.
        emit menu->aboutToShow();
        actions = menu->actions();
    }
    for (QAction* action : actions) items.push_back({action->text().toStdString(), action->isEnabled()});
    return items;
}

namespace {

// The command buttons on screen of the docked bars, or of the palettes (the
// floating tool windows of the main window); a button's name is its command.
std::vector<QToolButton*> CommandButtons(bool palette)
{
    std::vector<QToolButton*> buttons;
    QMainWindow* window = MainWindow();
    if (!window) return buttons;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        bool numbered = false;
        // The flag turns false for a name that isn't a number, which leaves out buttons that carry
        // no command.
        button->objectName().toUInt(&numbered);
        if (!numbered || !button->isVisible()) continue;
        // A docked button's window is the main window, a floating one's is a window of type
        // Qt::Tool; the comparison keeps the kind asked for.
        if ((button->window()->windowType() == Qt::Tool) == palette) buttons.push_back(button);
    }
    return buttons;
}

std::vector<ToolButtonState> StatesOf(const std::vector<QToolButton*>& buttons)
{
    std::vector<ToolButtonState> states;
    for (QToolButton* button : buttons) states.push_back({button->objectName().toUInt(), button->isEnabled()});
    return states;
}

}  // namespace

std::vector<ToolButtonState> ToolBarButtonStates() { return StatesOf(CommandButtons(false)); }

std::vector<ToolButtonState> PaletteButtonStates() { return StatesOf(CommandButtons(true)); }

bool ClickPaletteButton(unsigned command)
{
    for (QToolButton* button : CommandButtons(true)) {
        if (button->objectName().toUInt() != command) continue;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        // True means that the button was found and sent a click, even if it is disabled.
        return true;
    }
    return false;
}

// Leaves the button held down, so its pressed look can be examined, until ReleaseToolBarButton is
// called with the same index.
void PressToolBarButton(int index)
{
    if (QWidget* item = ToolBarItem(index)) QTest::mousePress(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
}

void ReleaseToolBarButton(int index)
{
    if (QWidget* item = ToolBarItem(index)) QTest::mouseRelease(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
}

std::vector<ToolButtonTexts> ToolButtons()
{
    std::vector<ToolButtonTexts> buttons;
    QMainWindow* window = MainWindow();
    if (!window) return buttons;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->objectName().startsWith(QLatin1String("qt_"))) continue;  // Qt's own, such as the bar's extension
        if (button->isHidden()) continue;  // taken off its bar
        buttons.push_back({button->toolTip().toStdString(), button->statusTip().toStdString()});
    }
    return buttons;
}

bool SaveMainWindowPicture(const std::string& path)
{
    QMainWindow* window = MainWindow();
    if (!window) return false;
    QPixmap picture = window->grab();
    // The popups (dialogs, balloons) are windows of their own: each visible
    // one is drawn where it stands over the main window. The floating tool
    // palettes are left out: they stand beside the frame, not over it.
    QPainter painter(&picture);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == window || !widget->isVisible() || widget->isMinimized() || widget->windowType() == Qt::Tool)
            continue;
        // Subtracting the main window's screen origin gives the place in the picture: a dialog at
        // (150, 120) over a window at (100, 100) is drawn at (50, 20).
        painter.drawPixmap(widget->mapToGlobal(QPoint(0, 0)) - origin, widget->grab());
    }
    // The painter must let go of the pixmap before it is saved.
    painter.end();
    return picture.save(QString::fromStdString(path), "PNG");
}

uint32_t MainClientShownPixel(int x, int y)
{
    QMainWindow* window = MainWindow();
    auto* client = window ? window->findChild<QMdiArea*>() : nullptr;
    QBackingStore* store = window ? window->backingStore() : nullptr;
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // The cast below relies on this test: only a device of type Image is a QImage.
    if (!client || !device || device->devType() != QInternal::Image) return 0;
    const auto* shown = static_cast<const QImage*>(device);
    // The stored image is in device pixels: at a ratio of 2, the window's point (10, 5) is pixel
    // (20, 10).
    const QPoint at = client->viewport()->mapTo(window, QPoint(x, y)) * shown->devicePixelRatio();
    return shown->valid(at) ? (shown->pixel(at) & 0xFFFFFFu) : 0;
}

bool PaletteClientOrigin(int* x, int* y)
{
    const std::vector<QToolButton*> buttons = CommandButtons(true);
    if (buttons.empty()) return false;
    // With several palettes open, the window of the first button found is the one measured.
    const QPoint origin = buttons.front()->window()->mapToGlobal(QPoint(0, 0));
    *x = origin.x();
    *y = origin.y();
    return true;
}

bool SavePalettePicture(const std::string& path)
{
    const std::vector<QToolButton*> buttons = CommandButtons(true);
    if (buttons.empty()) return false;
    return buttons.front()->window()->grab().save(QString::fromStdString(path), "PNG");
}

std::vector<uint32_t> TopLevelWindowPixels(int width, int height)
{
    std::vector<uint32_t> pixels;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The window is picked by its exact size; main windows are passed over even if theirs
        // fits.
        if (qobject_cast<QMainWindow*>(widget) || !widget->isVisible() || widget->size() != QSize(width, height)) continue;
        const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Rows follow one another from the top, so pixel (x, y) is entry y * image width + x: in a
        // picture 100 wide, (3, 2) is entry 203.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
        // One window only: the pixels of a second would run on after the first's.
        break;
    }
    return pixels;
}

namespace {

QPlainTextEdit* HelpWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Found by object name; a window of that name that isn't a plain text edit gives null.
        if (widget->objectName() == "HelpWindow" && widget->isVisible()) return qobject_cast<QPlainTextEdit*>(widget);
    }
    return nullptr;
}

}  // namespace

HelpWindowView HelpWindow()
{
    HelpWindowView view;
    if (QPlainTextEdit* window = HelpWidget()) {
        view.shown = true;
        view.caption = window->windowTitle().toStdString();
        view.text = window->toPlainText().toStdString();
    }
    return view;
}

void CloseHelpWindow()
{
    // close() sends the window a close event, as the user's own closing does.
    if (QPlainTextEdit* window = HelpWidget()) window->close();
}

}  // namespace platform_testing
