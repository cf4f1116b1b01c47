/*
 * Keeps the program's menu and accelerator tables and builds CMenu trees from them. The tables are
 * held by pointer, not copied, and must be installed before a lookup can succeed. LoadMenu turns a
 * flat list of lines into nested menus, using the same AppendMenu that a program calls to extend
 * one. Changing an item by command goes through FindCommand, which searches the submenus too.
 */
#include "platform/menu.h"

#include <utility>

namespace platform {

namespace {

const MenuResource* g_menus = nullptr;
size_t g_menuCount = 0;
const AcceleratorResource* g_accelerators = nullptr;
size_t g_acceleratorCount = 0;

const MenuResource* FindMenuResource(UINT id)
{
    for (size_t i = 0; i < g_menuCount; ++i) {
        if (g_menus[i].id == id) return &g_menus[i];
    }
    return nullptr;
}

}  // namespace

void InstallMenuResources(const MenuResource* menus, size_t count)
{
    // A null table counts as empty, so the search never reads through it.
    g_menus = menus;
    g_menuCount = menus ? count : 0;
}

void InstallAcceleratorResources(const AcceleratorResource* tables, size_t count)
{
    g_accelerators = tables;
    g_acceleratorCount = tables ? count : 0;
}

const AcceleratorResource* FindAcceleratorResource(UINT id)
{
    for (size_t i = 0; i < g_acceleratorCount; ++i) {
        if (g_accelerators[i].id == id) return &g_accelerators[i];
    }
    return nullptr;
}

}  // namespace platform

using namespace platform;

namespace {

// Adds the lines at depth, starting at *next, to menu; stops at a line of
// smaller depth.
void AddLines(CMenu& menu, const MenuResource& resource, size_t* next, int depth)
{
    // next is shared by all levels of the recursion. For depths 0, 1, 1, 0 the outer call takes
    // the first line, the inner one takes the next two and stops at the last, and the outer call
    // goes on from there.
    while (*next < resource.count && resource.lines[*next].depth == depth) {
        const MenuResourceLine& line = resource.lines[(*next)++];
        const bool submenu = line.id == 0 && line.text && line.text[0];
        if (submenu) {
            menu.AppendMenu(MF_POPUP, 0, line.text);
            // The submenu just appended is the last item, and AppendMenu has made it ready to take
            // lines.
            AddLines(*menu.GetSubMenu(menu.GetMenuItemCount() - 1), resource, next, depth + 1);
        } else if (line.id == 0) {
            menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
        } else {
            menu.AppendMenu(MF_STRING, line.id, line.text);
        }
    }
}

}  // namespace

BOOL CMenu::LoadMenu(UINT id)
{
    const MenuResource* resource = FindMenuResource(id);
    // An unknown id leaves the present contents untouched.
    if (!resource) return 0;
    DestroyMenu();
    // Must come before AddLines, since AppendMenu refuses a menu that isn't loaded.
    m_loaded = true;
    size_t next = 0;
    AddLines(*this, *resource, &next, 0);
    return 1;
}

BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_loaded = true;
    return 1;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_loaded) return 0;
    // Destroys the submenus as well, so pointers from GetSubMenu end here.
    m_items.clear();
    m_loaded = false;
    return 1;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<size_t>(position)].popup.get();
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_items.size())) return static_cast<UINT>(-1);
    const Item& item = m_items[static_cast<size_t>(position)];
    return item.popup ? static_cast<UINT>(-1) : item.id;
}

// Searches depth first and returns the first match. Submenu entries and items without text never
// match, so id 0 can't find a separator. owner and index are set only on success.
CMenu::Item* CMenu::FindCommand(UINT id, std::vector<Item>** owner, size_t* index)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        if (item.popup) {
            if (Item* found = item.popup->FindCommand(id, owner, index)) return found;
        } else if (item.id == id && !item.text.empty()) {
            *owner = &m_items;
            *index = i;
            return &item;
        }
    }
    return nullptr;
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags)
{
    Item* target = nullptr;
    if (flags & MF_BYPOSITION) {
        if (item < m_items.size()) target = &m_items[item];
    } else {
        std::vector<Item>* owner;
        size_t index;
        target = FindCommand(item, &owner, &index);
    }
    if (!target) return static_cast<UINT>(-1);
    const UINT previous = target->grayed ? MF_GRAYED : MF_ENABLED;
    // MF_ENABLED is 0, so the absence of both bits enables. Disabled and greyed are one state: an
    // item set with MF_DISABLED later reports MF_GRAYED.
    target->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    return previous;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text)
{
    if (!m_loaded) return 0;
    Item item;
    if (!(flags & MF_SEPARATOR)) {
        item.text = text ? text : "";
        item.id = id;
    }
    if (flags & MF_POPUP) {
        // A submenu has no command, whatever id was passed.
        item.id = 0;
        item.popup = std::make_unique<CMenu>();
        item.popup->CreatePopupMenu();
    }
    item.grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    m_items.push_back(std::move(item));
    return 1;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags)
{
    if (flags & MF_BYPOSITION) {
        if (item >= m_items.size()) return 0;
        m_items.erase(m_items.begin() + item);
        return 1;
    }
    std::vector<Item>* owner;
    size_t index;
    if (!FindCommand(item, &owner, &index)) return 0;
    // The item may lie in a submenu, so it is erased from the list that holds it.
    owner->erase(owner->begin() + static_cast<long>(index));
    return 1;
}
