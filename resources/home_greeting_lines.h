// What the household says when the player comes home: five lines per
// speaker, and for children and housemates five for a boy or a man followed
// by five for a girl or a woman. Each line fits a field of 128 bytes with
// its zero.
#pragma once

namespace resources {

// The spouse is a man; the spouse is a woman.
extern const char* const HusbandGreetings[5];
extern const char* const WifeGreetings[5];
// The children of a male player; of a female player (sons 0-4, daughters 5-9).
extern const char* const FatherGreetings[10];
extern const char* const MotherGreetings[10];
// The other residents (men 0-4, women 5-9).
extern const char* const HousemateGreetings[10];

}  // namespace resources
