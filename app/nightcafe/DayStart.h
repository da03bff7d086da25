#pragma once
// `nightcafe --day N` and `--block DayN/Block`: a new game at the start of day N from a fresh
// profile, so a writer sees a change to a later day in seconds.
//
// What the earlier days would have left in the profile, as the defaults of this run:
//   - days 1 to N-1 unlocked and finished, day N reached; the cast of each earlier day met;
//   - every character, description line, recipe and gallery picture that an unlock command of an
//     earlier day's flowchart names, in any of its branches, unlocked (as if each scene was seen);
//   - affection at each character's base and barista points at 0 (no raise of an earlier day, so
//     never the bad ending), no story arc ended, no drink served for an earlier order (a custom
//     branch on an earlier drink takes its fallback), the game not cleared.
#include <string>

namespace nightcafe {

// Run once the boot has filled the registry, before the story scene starts: makes and saves the
// profile and hands the day (and the block, when given) to the story scene. False, with why,
// when the story has no such day.
bool PrepareDayStart(int day, const std::string& block, std::string& why);

}  // namespace nightcafe
