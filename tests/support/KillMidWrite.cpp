/*
 * Parent and child talk through a pipe: the child sends one byte after each finished write, and
 * the parent counts the bytes to know when to start the delay before the kill.
 */
#include "tests/support/KillMidWrite.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

std::string KillMidWrite(const std::function<bool(int)>& write, int maxWrites, int wholeWrites,
                         std::chrono::microseconds delay) {
    int ready[2];
    if (::pipe(ready) != 0) return "cannot make a pipe";
    const pid_t child = ::fork();
    if (child < 0) return "cannot fork";
    if (child == 0) {
        ::close(ready[0]);
        for (int n = 0; n < maxWrites; ++n) {
            if (!write(n)) ::_exit(1);
            const char done = 1;
            if (::write(ready[1], &done, 1) != 1) ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    bool started = true;
    for (int n = wholeWrites; n > 0 && started; --n) {
        char done = 0;
        // If the child exits early, read returns 0 because the parent has closed its own writing
        // end; otherwise it would wait forever.
        started = ::read(ready[0], &done, 1) == 1;
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    ::close(ready[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return "cannot wait for the writer";
    if (!started) return "the writer failed before finishing its first writes";
    // A child that got through all maxWrites before the signal exits normally and lands here, so
    // maxWrites must outlast the delay.
    if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) return "the writer failed or finished";
    return {};
}
