// KillMidWrite: the heart of a crash test. Forks a child that calls write(n) for n = 0, 1, 2, ...
// and reports each finished write; once `wholeWrites` have finished, waits `delay` and kills the
// child with SIGKILL, so it dies at a random moment of a later write. Returns what went wrong, or
// an empty text when the child was killed as planned.
#pragma once

#include <chrono>
#include <functional>
#include <string>

std::string KillMidWrite(const std::function<bool(int)>& write, int maxWrites, int wholeWrites,
                         std::chrono::microseconds delay);
