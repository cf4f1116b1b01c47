// One running copy per user: the first start claims the program's title for
// the whole run; a later start finds it taken and can ask the copy that
// holds it to bring its main window forward. A claim that a copy which died
// left behind is taken over, whatever its file holds.
#pragma once

#include <string>

namespace platform {

struct InstanceClaim {
    enum Result {
        Claimed,           // this process holds the title until it ends
        Taken,             // another running process of the same user holds it
        NoPermission,      // the claim can't be made: its folder refuses new files
        NoFolder,          // its folder is missing or is no folder
        NotWritten,        // it could not be written (a full disk, among others)
        InTheWay,          // something that can't be taken over is at its path (a folder)
        FolderInTheWay,    // what is under the runtime folder's name is no folder (a file, a link)
        FolderNotPrivate,  // the runtime folder there is another user's, or others may write in it
    };
    Result result = Claimed;
    // Where the claim is kept (the user's runtime folder), code page 950; when
    // that folder can't be made, the folder it was to be made in.
    std::string folder;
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
