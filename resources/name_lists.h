// The lists from which new adventurers and their parents get their names,
// four nations of three lists each. Entries are code page 950 texts that fit
// fixed fields: 8 bytes with the zero for the men's parts, 13 for the women's
// names.
#pragma once

namespace resources {

constexpr int kNameListNations = 4;
constexpr int kMenFirstCount = 100;
constexpr int kMenSecondCount = 100;
constexpr int kWomenCount = 150;
constexpr int kManPartField = 8;
constexpr int kWomanNameField = 13;

extern const char* const MenFirstParts[kNameListNations][kMenFirstCount];
extern const char* const MenSecondParts[kNameListNations][kMenSecondCount];
extern const char* const WomenNames[kNameListNations][kWomenCount];

}  // namespace resources
