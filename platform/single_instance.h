// One running copy per user: the first start claims the program's title for
// the whole run; a later start finds it taken and can ask the copy that
// holds it to bring its main window forward. A claim that a copy which died
// left behind is taken over, whatever its file holds.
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
        InTheWay,      // something that can't be taken over is at its path (a folder)
    };
    Result result = Claimed;
    std::string folder;  // where the claim is kept, code page 950
    std::string path;    // with InTheWay: what is in the way, code page 950
};

// Claims the title. The process that holds it listens for the request of
// AskClaimHolderForward: its main window comes forward (shown as it was
// before it was minimised, raised and activated). The claim is made whether
// or not the listening can start.
InstanceClaim ClaimSingleInstance(const char* title);

// Lets go of the claim this process holds: its lock file and its channel's
// socket are removed. Nothing when it holds none.
void ReleaseSingleInstance();

// Asks the process that holds the title's claim to bring its main window
// forward; true when the request was handed to it.
bool AskClaimHolderForward(const char* title);

}  // namespace platform
