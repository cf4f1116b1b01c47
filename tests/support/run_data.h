// The data the build writes for the game (the run folder: the generator's
// res/ and avi/, the sounds, the help), found by its absolute path from any
// folder the tests run in, and checked before a test reads it. What is
// missing stops the test at once, naming it, before anything is drawn,
// digested or compared: a file that isn't there, one the generator wrote of
// another size, and the game's font. The stop is a MissingRunData exception,
// which GoogleTest reports as the test's failure with its text, from a
// fixture's constructor too.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/in_folder.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

struct MissingRunData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The build's run folder.
std::filesystem::path RunFolder();

// Stops the test unless each named file (relative to the run folder, as
// "res/C_P.DAT") is there, and, when the generator wrote it, as long as it
// wrote it (its manifest, datagen.manifest, keeps every file's size). With
// no names: every file the generator wrote.
void RequireRunFiles(const std::vector<std::string>& names = {});
// The same of another folder the generator wrote (a test's copy).
void RequireRunFilesIn(const std::filesystem::path& folder, const std::vector<std::string>& names = {});

// The names (relative to the run folder) of every file the generator wrote,
// each required as above, in order.
std::vector<std::string> GeneratedFiles();

// A file of the run folder, required as above: its absolute path.
std::filesystem::path RunFile(const std::string& name);

// The run folder's data (res, cdaudio, avi and help, every generated file
// required first) linked into the folder, as a player's run folder holds it.
void LinkRunData(const std::filesystem::path& folder);

// Stops the test unless Qt draws the game's texts with its own face, naming
// the font and its package.
void RequireGameFont();

// The run folder current for the object's life, every generated file in it
// required first.
class InRunFolder {
public:
    InRunFolder() : m_folder((RequireRunFiles(), RunFolder())) {}

private:
    InFolder m_folder;
};

// A fresh folder current for the object's life whose res/ holds a copy of the
// run folder's town plans (required) alone: a world made in it is made from
// the plans and nothing else of the run folder, wherever the tests run.
class InWorldFolder {
public:
    InWorldFolder();

private:
    TempFolder m_folder;
};

}  // namespace testing_support
