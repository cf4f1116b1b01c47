// The data generator's manifest: the stamp (size and modification time) of
// the generator itself and of every file it wrote or found unchanged. While
// the generator and every one of those files keep their stamps, the run
// folder holds exactly what a run would write, and the run is skipped.
#pragma once

#include <string>
#include <vector>

namespace datagen {

// True when the manifest names this generator and each listed file, relative
// to the run folder, still carries its stamp.
bool ManifestHolds(const std::string& manifest, const std::string& generator, const std::string& runFolder);

// The manifest of a finished run; false when it can't be written.
bool WriteManifest(const std::string& manifest, const std::string& generator, const std::string& runFolder,
                   const std::vector<std::string>& files);

}  // namespace datagen
