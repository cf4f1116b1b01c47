// The tool's files: the roster block and request records of a saved game,
// read at their offsets and the roster block written back in place, and the
// stock file "VGSTOCK.DAT", which is one roster block and nothing else.
// A reader changes nothing of what it fills until the whole file was read
// and found sound, so that a caller keeps what it had when a read fails;
// every failure is told in one box, which names the file and the system's
// reason when there is one.
#pragma once

#include <memory>

#include "game/char_roster.h"
#include "partyporter/stock_records.h"
#include "platform/cstring.h"
#include "platform/file.h"

// A saved game as the tool read it.
struct PorterSave {
    std::unique_ptr<CCharRoster> roster;
    std::unique_ptr<ScenarioTable> scenarios;
    int oldKind = 0;    // 1: the older kind, read at its own offsets
    int writable = 0;   // 1: the current format, at its exact size
    platform::FileStamp stamp;  // the file as it was read
};

// Reads the saved game at path (of the older kind when oldKind is 1) into
// out, whose roster and request records are made when it has none. False
// after one box when the file can't be opened, is too short, or its roster
// block is damaged; out is then left as it was.
bool ReadPorterSave(const char* path, int oldKind, PorterSave& out);
// The same from a file open for reading; out's stamp is left as it was.
// The box of a failed read names path when it is given.
bool ReadPorterSave(platform::CFile& file, int oldKind, PorterSave& out, const char* path = nullptr);

// Writes the roster as the saved game's roster block over the old one;
// nothing else in the file changes, and a failed write keeps the old file.
// Refused with a box when the file is no longer a saved game of the
// current format at its exact size, or changed since it was read (stamp);
// a failed write is told too. On success the stamp becomes the file's new
// one.
bool WritePorterSaveRoster(const char* path, const CCharRoster& roster, platform::FileStamp& stamp);

// The stock file's name, in the current folder.
extern const char* const kStockFileName;

enum class StockRead { Read, Missing, Failed };
// Reads the stock file into a roster: Missing (no box) when nothing has its
// name, Failed after a box, with the roster as it was, when it can't be read
// whole or isn't exactly one sound roster block.
StockRead ReadStockFile(const char* path, CCharRoster& fresh);
// The same from a file open for reading at its start: Read or Failed; the
// box names path when it is given.
StockRead ReadStockFile(platform::CFile& file, CCharRoster& fresh, const char* path = nullptr);

// Writes the stock file whole through a temporary file renamed over the old
// one; false after a box, the old file kept.
bool WriteStockFile(const char* path, const CCharRoster& roster);

// A name beside the stock file for a copy of it, taken by nothing:
// "VGSTOCK.001" to "VGSTOCK.999"; empty when all are taken.
CString FreeStockCopyName(const char* path);
// Copies the stock file whole to copy (a free name), so that a stock that
// could not be read is kept when a new one is written over it: a file of any
// size, a piece at a time. False after a box, with nothing under the name.
bool CopyStockFile(const char* path, const char* copy);
