#pragma once
// A virtual X display for a window test, on a display number this test process holds.
//
// `xvfb-run -a` picks the first number without a server's lock file, so two window tests that
// start at once (ctest runs them side by side) can pick the same one: the second server fails
// and its game then draws on the other test's display. Each run here claims a number with a lock
// of its own (held until the process ends) that no server uses yet, and runs `xvfb-run -n` on it.
//
// A number is never used twice by one process: xvfb-run ends its server without waiting for it
// to go, and on a busy machine the server of a run just finished can still hold its number when
// the next run's server starts there, which then fails ("Server is already active").
#include <string>

namespace nc::test {

// "xvfb-run -n N -e <errorFile> -s '<serverArgs>' ", ready to put in front of a command; N is
// claimed afresh for each call. The server's own messages (why it did not start) go to errorFile.
// "false && " when no number could be claimed (the test then fails on its command).
std::string XvfbRun(const std::string& serverArgs, const std::string& errorFile);

// What a run under XvfbRun said: the text of `log`, then the server's messages in `errorFile`
// when it wrote any. For a failure message, as the run's folder goes with the test.
std::string RunOutput(const std::string& log, const std::string& errorFile);

}  // namespace nc::test
