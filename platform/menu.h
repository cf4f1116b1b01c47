// Menus and accelerator tables as the program's resources describe them, and
// CMenu: a menu the program loads, greys, extends and hands to a window. A
// menu is plain data here; the frame window builds what the player sees from
// it each time it is installed.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform {

enum : UINT {
    MF_BYCOMMAND = 0x0000,
    MF_ENABLED = 0x0000,
    MF_STRING = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_POPUP = 0x0010,
    MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
};

// One line of a menu resource: depth 0 are the top-level entries, depth 1
// the items of the last entry above at depth 0, and so on. An entry with id 0
// and text is a submenu (it holds the lines below it at greater depth); id 0
// without text is a separator.
struct MenuResourceLine {
    int depth;
    UINT id;
    const char* text;  // code page 950; '\t' separates the shortcut's name
};

struct MenuResource {
    UINT id;
    const MenuResourceLine* lines;
    size_t count;
};

enum : UINT { VK_F1 = 0x70 };

// One accelerator: a virtual key ('A'-'Z', or VK_F1) with or without Ctrl.
struct AcceleratorEntry {
    UINT virtualKey;
    bool ctrl;
    UINT command;
};

struct AcceleratorResource {
    UINT id;
    const AcceleratorEntry* entries;
    size_t count;
};

// Each program installs its tables once at start; they must live as long as it.
void InstallMenuResources(const MenuResource* menus, size_t count);
void InstallAcceleratorResources(const AcceleratorResource* tables, size_t count);
const AcceleratorResource* FindAcceleratorResource(UINT id);

}  // namespace platform

class CMenu {
public:
    struct Item {
        platform::UINT id = 0;  // 0 for a submenu or a separator
        std::string text;      // code page 950; empty for a separator
        bool grayed = false;
        bool checked = false;
        std::unique_ptr<CMenu> popup;
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Fills the menu from the menu resource id; 0 when there is none.
    platform::BOOL LoadMenu(platform::UINT id);
    platform::BOOL CreatePopupMenu();
    platform::BOOL DestroyMenu();
    bool IsLoaded() const { return m_loaded; }

    int GetMenuItemCount() const { return m_loaded ? static_cast<int>(m_items.size()) : -1; }
    // The submenu at the position, or null.
    CMenu* GetSubMenu(int position) const;
    // The command of the item at the position; -1 for a submenu, 0 for a separator.
    platform::UINT GetMenuItemID(int position) const;
    // Greys or enables an item found by command (in submenus too) or by
    // position; returns its previous state (MF_GRAYED or MF_ENABLED), or -1
    // when there is no such item.
    platform::UINT EnableMenuItem(platform::UINT item, platform::UINT flags);
    platform::BOOL AppendMenu(platform::UINT flags, platform::UINT id, const char* text);
    // Removes an item found by command (in submenus too) or by position.
    platform::BOOL DeleteMenu(platform::UINT item, platform::UINT flags);

    const std::vector<Item>& Items() const { return m_items; }

private:
    Item* FindCommand(platform::UINT id, std::vector<Item>** owner, size_t* index);

    std::vector<Item> m_items;
    bool m_loaded = false;
};
