// The folder of the user's own where a running program keeps what lasts only
// as long as it runs: XDG_RUNTIME_DIR when it names a folder of the user's
// that nobody else may write in, else "runtime-<user>" in the temporary
// folder (TMPDIR, else /tmp), made for the user alone (mode 0700) when it
// isn't there. A link is never followed to one, and what another user made
// under that name is never taken.
#pragma once

#include <string>

namespace platform {

struct RuntimeFolder {
    enum Result {
        Usable,
        NoFolder,      // the temporary folder is missing or is no folder
        NoPermission,  // the temporary folder refuses the new folder
        NotWritten,    // the new folder could not be made (a full disk, among others)
        NotAFolder,    // something else is under the folder's name (a file, a link)
        NotPrivate,    // the folder there is another user's, or others may write in it
    };
    Result result = Usable;
    // Native (UTF-8): the folder, or with NoFolder, NoPermission and
    // NotWritten the temporary folder it could not be made in.
    std::string path;
};

RuntimeFolder FindRuntimeFolder();

}  // namespace platform
