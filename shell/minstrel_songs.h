// The minstrel's songs: the lines sung for each kind of legend, in order.
#pragma once

// One line: its text and, for a text with "%s", the name that fills it:
// 'W' the world, 'N' the legend's nation, 'M' the defeated monster, 'H' the
// hero, '0'-'3' the fixed nation 0-3; ' ' for a plain line.
struct SongLine {
    const char* text;
    char name;
};

// The song of a legend kind and its number of lines; null and 0 for a kind
// without a song.
const SongLine* FindSong(int kind, int& lineCount);
