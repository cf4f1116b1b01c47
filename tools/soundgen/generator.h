// The sound generator: every effect file the effect table names, under the
// name its string gives (in the run folder's res/), and the music disc's
// tracks (cdaudio/TRACKnn.WAV), each written only when its bytes change.
// Effects that are music, and every track, are rendered from the scores
// in the scores folder; the other effects are synthesised.
#pragma once

#include <string>

namespace soundgen {

struct Result {
    int written = 0;
    int unchanged = 0;
    bool ok = true;
};

// The game's string table must be installed. Messages go to stderr.
Result GenerateSounds(const std::string& runFolder, const std::string& scoresFolder);

}  // namespace soundgen
