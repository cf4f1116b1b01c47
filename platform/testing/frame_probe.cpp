#include "platform/testing/frame_probe.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTest>
#include <QToolBar>

namespace platform_testing {

namespace {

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
        if (index >= 0 && index < actions.size()) return bar->widgetForAction(actions[index]);
    }
    return nullptr;
}

}  // namespace

std::vector<TopMenu> MainMenuBar()
{
    std::vector<TopMenu> menus;
    QMainWindow* window = MainWindow();
    if (!window) return menus;
    for (QAction* action : window->menuBar()->actions())
        menus.push_back({action->text().toStdString(), action->isEnabled()});
    return menus;
}

void PressToolBarButton(int index)
{
    if (QWidget* item = ToolBarItem(index)) QTest::mousePress(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
}

void ReleaseToolBarButton(int index)
{
    if (QWidget* item = ToolBarItem(index)) QTest::mouseRelease(item, Qt::LeftButton, Qt::NoModifier, item->rect().center());
}

bool SaveMainWindowPicture(const std::string& path)
{
    QMainWindow* window = MainWindow();
    if (!window) return false;
    return window->grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace platform_testing
