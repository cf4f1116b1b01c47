// One running copy per user: the first start claims the program's title for
// the whole run; a later start finds it taken.
#pragma once

namespace platform {

// True when this process now holds the title (it keeps it until it ends);
// false when another running process of the same user holds it.
bool ClaimSingleInstance(const char* title);

}  // namespace platform
