// One running copy per user: the first start claims the program's title for
// the whole run; a later start finds it taken.
#pragma once

#include <string>

namespace platform {

struct InstanceClaim {
    enum Result {
        Claimed,       // this process holds the title until it ends
        Taken,         // another running process of the same user holds it
        NoPermission,  // the claim can't be made: its folder refuses new files
        NoFolder,      // its folder is missing or is no folder
        NotWritten,    // it could not be written (a full disk, among others)
    };
    Result result = Claimed;
    std::string folder;  // where the claim is kept, code page 950
};

InstanceClaim ClaimSingleInstance(const char* title);

}  // namespace platform
