#pragma once
// A virtual X display for a window test, on a display number this test process holds.
//
// `xvfb-run -a` picks the first number without a server's lock file, so two window tests that
// start at once (ctest runs them side by side) can pick the same one: the second server fails
// and its game then draws on the other test's display. Each test process here claims a number
// with a lock of its own (held until the process ends) that no server uses yet, and runs
// `xvfb-run -n` on it.
#include <string>

namespace nc::test {

// "xvfb-run -n N -s '<serverArgs>' ", ready to put in front of a command; N is claimed once per
// process and kept. Empty when no number could be claimed (the test then fails on its command).
std::string XvfbRun(const std::string& serverArgs);

}  // namespace nc::test
