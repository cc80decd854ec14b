#pragma once

#include <functional>

namespace testsupport
{

// Runs `body` in a child process in which every call of the system call `number` (SYS_...)
// fails with `error`, as on a system that refuses it; the child's exit code, which is what
// `body` returns (0 to 125), or -1 when the child did not end so. Expectations inside `body`
// are not seen: it returns what the test checks.
int RunWithSystemCallRefused(long number, int error, const std::function<int()>& body);

}  // namespace testsupport
