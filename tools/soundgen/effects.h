// The sound effects, synthesised to fit their names: weapons and blows,
// deaths, doors, keys, stairs, traps, spells, items, ambience of towns,
// fields and dungeons, the journey on land and sea. Effects that are
// music (fanfares, weddings, endings) are scores of their own.
#pragma once

#include <string>

#include "tools/soundgen/synth.h"

namespace soundgen {

// The effect of a file's base name (upper case, no extension) lasting
// seconds; false when no recipe knows the name.
bool SynthesizeEffect(const std::string& name, double seconds, Signal* out);

}  // namespace soundgen
