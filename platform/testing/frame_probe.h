// Test hooks for the main frame as the player sees it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform_testing {

// The top-level menus of the main window's menu bar: text (UTF-8) and enabled.
struct TopMenu {
    std::string text;
    bool enabled;
};
std::vector<TopMenu> MainMenuBar();
// The item texts (UTF-8; separators empty) of a menu of the main window's
// menu bar as the player sees them when he opens it: the top-level menu at
// path[0], then the submenu at each further position, each opened in turn.
std::vector<std::string> OpenedMenuItems(const std::vector<int>& path);

// The items of a menu of the main window's menu bar as the player sees them
// when he opens it (as OpenedMenuItems): text and enabled.
std::vector<TopMenu> OpenedMenuStates(const std::vector<int>& path);

// Presses or releases the left mouse button on the index-th item of the main
// window's docked tool bar.
void PressToolBarButton(int index);
void ReleaseToolBarButton(int index);

// The buttons of the main window's tool bar and tool palette, in order: the
// tool-tip and the status-bar prompt of each (UTF-8).
struct ToolButtonTexts {
    std::string tip;
    std::string prompt;
};
std::vector<ToolButtonTexts> ToolButtons();

// The buttons on screen of the main window's tool bar (docked) and of its
// tool palette, in order: the command of each and whether it takes a click.
struct ToolButtonState {
    unsigned command;
    bool usable;
};
std::vector<ToolButtonState> ToolBarButtonStates();
std::vector<ToolButtonState> PaletteButtonStates();
// A left click on the tool palette's button of the command, as the player
// clicks it; false when the palette shows no such button.
bool ClickPaletteButton(unsigned command);

// Another window takes the activation from the main window, which then takes
// it back, as when the player switches away and returns; false when either
// doesn't become active.
bool SwitchAwayFromMainWindowAndBack();

// Saves a picture of the main window (with its popups) as a PNG file; false
// when there is no main window.
bool SaveMainWindowPicture(const std::string& path);

// The colour (0xRRGGBB) the main window's client area (the MDI client)
// shows at the point of it, as it was last painted: what the screen shows
// there, without painting anything anew; 0 without a main window.
uint32_t MainClientShownPixel(int x, int y);

// Where the tool palette's client area, which its buttons are drawn in,
// begins on the screen; false when the palette has no buttons.
bool PaletteClientOrigin(int* x, int* y);

// Saves a picture of the main window's tool palette as PNG; false when it
// is not on screen.
bool SavePalettePicture(const std::string& path);

// The client area of the visible top-level window (not the main window) of
// that size, painted as the window paints itself: 0xRRGGBB values row by
// row; empty when there is no such window.
std::vector<uint32_t> TopLevelWindowPixels(int width, int height);

// The program's help window on screen: its caption and text (UTF-8).
struct HelpWindowView {
    bool shown = false;
    std::string caption;
    std::string text;
};
HelpWindowView HelpWindow();
// Closes it, as the player does when done.
void CloseHelpWindow();

}  // namespace platform_testing
