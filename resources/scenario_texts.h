// The description texts of the requests: each request step names a text id,
// and one of the first five entries with that id (in table order) describes
// it. Placeholders: %A the taker, %B the client, %C the item, %D the target,
// %E the kidnapper, monster or guard, %F the destination, %G the place.
#pragma once

namespace resources {

// A text id and a code page 950 text of at most 231 bytes.
struct ScenarioText {
    int Id;
    const char* Text;
};

constexpr int kScenarioTextCount = 89;
constexpr int kScenarioTextSize = 232;

// The 89 texts, then an entry of id -1 that ends the table.
extern const ScenarioText ScenarioTextTable[kScenarioTextCount + 1];

}  // namespace resources
