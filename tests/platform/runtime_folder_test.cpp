// The runtime folder is one of the user's own: XDG_RUNTIME_DIR only when it
// is a private folder of the user's, else runtime-<user> in the temporary
// folder, made for the user alone; a link, a file, a folder others may write
// in or another user's folder under that name is refused and left as it was.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/runtime_folder.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

using platform::FindRuntimeFolder;
using platform::RuntimeFolder;

namespace {

namespace fs = std::filesystem;

fs::path PrivateFolder(const fs::path& path)
{
    // The mode of a new folder is cut by the umask, so chmod sets exactly 0700 whatever the
    // tester's umask is.
    fs::create_directory(path);
    ::chmod(path.c_str(), 0700);
    return path;
}

std::string OwnFolderName() { return std::string("runtime-") + ::getpwuid(::geteuid())->pw_name; }

// A temporary folder of the test's own (TMPDIR) and XDG_RUNTIME_DIR as a case
// leaves it.
struct RuntimeFolderTest : testing::Test {
    // The order of the fields matters, as each is initialised from those above it: temporary is
    // made inside folder, own is a path in temporary, and tmpdir names temporary.
    testing_support::TempFolder folder;
    fs::path temporary = PrivateFolder(folder.Path() / "tmp");
    // Only the path: nothing lies there until FindRuntimeFolder or a test makes it.
    fs::path own = temporary / OwnFolderName();
    testing_support::ScopedVariable tmpdir{"TMPDIR", temporary.c_str()};
    testing_support::ScopedVariable runtime{"XDG_RUNTIME_DIR", nullptr};
};

TEST_F(RuntimeFolderTest, XdgRuntimeDirIsTakenOnlyWhenItIsAPrivateFolderOfTheUsers)
{
    const fs::path given = PrivateFolder(folder.Path() / "given");
    setenv("XDG_RUNTIME_DIR", given.c_str(), 1);
    RuntimeFolder found = FindRuntimeFolder();
    EXPECT_EQ(found.result, RuntimeFolder::Usable);
    EXPECT_EQ(found.path, given.string());
    // When XDG_RUNTIME_DIR serves, the folder in TMPDIR isn't made at all.
    EXPECT_FALSE(fs::exists(own));

    // A null make leaves the variable unset; the empty function of "missing" makes nothing but
    // still has the variable name a path.
    const struct {
        const char* form;
        std::function<void(const fs::path&)> make;
    } unusable[] = {
        {"unset", nullptr},
        {"missing", [](const fs::path&) {}},
        {"a file", [](const fs::path& at) { std::ofstream(at) << "x"; }},
        {"a link to a private folder", [&given](const fs::path& at) { fs::create_symlink(given, at); }},
        {"a folder others may write in",
         [](const fs::path& at) {
             // The usual umask would take the write bits for group and others from the new folder,
             // so they are set by a chmod of their own.
             fs::create_directory(at);
             ::chmod(at.c_str(), 0777);
         }},
        {"a folder its group may write in",
         [](const fs::path& at) {
             fs::create_directory(at);
             ::chmod(at.c_str(), 0770);
         }},
    };
    for (const auto& form : unusable) {
        SCOPED_TRACE(form.form);
        // Without this, every row after the first would find the folder the row before had made,
        // and the checks below wouldn't show that it is made anew.
        fs::remove_all(own);
        const fs::path at = folder.Path() / "unusable";
        // For the row with the link this removes the link itself, not the private folder it leads
        // to.
        fs::remove_all(at);
        if (form.make) {
            form.make(at);
            setenv("XDG_RUNTIME_DIR", at.c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
        found = FindRuntimeFolder();
        EXPECT_EQ(found.result, RuntimeFolder::Usable);
        EXPECT_EQ(found.path, own.string());
        // lstat doesn't follow links, so a link at this path would fail the check for a folder.
        // The mask 07777 takes in the setuid, setgid and sticky bits too: the mode must be 0700
        // and nothing more.
        struct stat made {};
        ASSERT_EQ(::lstat(own.c_str(), &made), 0);
        EXPECT_TRUE(S_ISDIR(made.st_mode));
        EXPECT_EQ(made.st_mode & 07777, 0700u);
        EXPECT_EQ(made.st_uid, ::geteuid());
    }
    // Found again, it is taken as it is.
    EXPECT_EQ(FindRuntimeFolder().path, own.string());
}

// XDG_RUNTIME_DIR stays unset here, so the search goes to the path own, where each row has put
// something unfit. A refusal still gives that path beside its result.
TEST_F(RuntimeFolderTest, WhatIsUnderTheOwnFoldersNameAndIsNoPrivateFolderIsRefusedAndLeftAsItWas)
{
    const fs::path elsewhere = PrivateFolder(folder.Path() / "elsewhere");
    const struct {
        const char* form;
        std::function<void()> make;
        RuntimeFolder::Result result;
    } cases[] = {
        {"a file", [&] { std::ofstream(own) << "x"; }, RuntimeFolder::NotAFolder},
        {"a link to a private folder", [&] { fs::create_symlink(elsewhere, own); }, RuntimeFolder::NotAFolder},
        {"a link to nothing", [&] { fs::create_symlink(folder.Path() / "nothing", own); }, RuntimeFolder::NotAFolder},
        {"a folder others may write in",
         [&] {
             fs::create_directory(own);
             ::chmod(own.c_str(), 0777);
         },
         RuntimeFolder::NotPrivate},
    };
    for (const auto& form : cases) {
        SCOPED_TRACE(form.form);
        fs::remove_all(own);
        form.make();
        // st_mode holds the kind of file as well as its permissions. The folder of mode 0777 must
        // therefore still be 0777 afterwards, not tightened to 0700, and a link must still be a
        // link.
        struct stat before {};
        ASSERT_EQ(::lstat(own.c_str(), &before), 0);
        const RuntimeFolder found = FindRuntimeFolder();
        EXPECT_EQ(found.result, form.result);
        EXPECT_EQ(found.path, own.string());
        struct stat after {};
        ASSERT_EQ(::lstat(own.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // These two catch a link being followed: something written into the folder it leads to, or
        // a folder made at the missing target.
        EXPECT_TRUE(fs::is_empty(elsewhere));
        EXPECT_FALSE(fs::exists(folder.Path() / "nothing"));
    }
}

TEST_F(RuntimeFolderTest, AnotherUsersFolderUnderTheOwnFoldersNameIsRefused)
{
    // The mode is the one a usable folder has, so only the owner can be the reason for the
    // refusal.
    fs::create_directory(own);
    ::chmod(own.c_str(), 0700);
    // Giving a folder to another user takes privileges, so a run as an ordinary user skips the
    // rest.
    if (::chown(own.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "only the superuser can give a folder away";
    const RuntimeFolder found = FindRuntimeFolder();
    EXPECT_EQ(found.result, RuntimeFolder::NotPrivate);
    EXPECT_EQ(found.path, own.string());
}

// Here the path given back is the value of TMPDIR itself, not the runtime folder that would have
// lain in it.
TEST_F(RuntimeFolderTest, WithoutATemporaryFolderItNamesTheOneItLookedFor)
{
    std::ofstream(folder.Path() / "a file") << "x";
    for (const char* name : {"missing", "a file"}) {
        SCOPED_TRACE(name);
        const fs::path named = folder.Path() / name;
        setenv("TMPDIR", named.c_str(), 1);
        const RuntimeFolder found = FindRuntimeFolder();
        EXPECT_EQ(found.result, RuntimeFolder::NoFolder);
        EXPECT_EQ(found.path, named.string());
        // The missing folder must still be missing and the file still there: the temporary folder
        // isn't made when it is lacking.
        EXPECT_EQ(fs::exists(named), std::string(name) == "a file");
    }
}

// TMPDIR is taken without its trailing slashes, and when it is empty, /tmp
// stands for it.
TEST_F(RuntimeFolderTest, TheTemporaryFolderIsTakenAsItIsNamed)
{
    // The paths are compared as strings, so a slash left over from the two added here would show.
    setenv("TMPDIR", (temporary.string() + "//").c_str(), 1);
    EXPECT_EQ(FindRuntimeFolder().path, own.string());

    const fs::path standard = fs::path("/tmp") / OwnFolderName();
    // This part works in the real /tmp, where the user's folder may already be in use; it is
    // removed at the end only if it wasn't there before. What already lies there could also decide
    // the result, so only the path is checked.
    const bool there = fs::exists(standard);
    setenv("TMPDIR", "", 1);
    const RuntimeFolder found = FindRuntimeFolder();
    EXPECT_EQ(found.path, standard.string());
    if (!there) fs::remove(standard);  // made by this test
}

}  // namespace
