/*
 * Runs commands through popen, which passes on standard output alone; the public functions
 * therefore add a shell redirection for standard error before handing over to Capture.
 */
#include "tests/support/ProcessRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

ProcessRun ProcessRun::Shell(const std::string& command) { return Capture(command + " 2>&1"); }

ProcessRun ProcessRun::ShellApart(const std::string& command, const std::filesystem::path& errorFile) {
    ProcessRun run = Capture(command + " 2>" + errorFile.string());
    // The file is complete by now, as Capture waits for the command to end.
    std::ifstream in(errorFile, std::ios::binary);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

ProcessRun ProcessRun::Slime(const std::string& args) { return Shell(std::string(SLIME_BINARY) + " " + args); }

ProcessRun ProcessRun::Capture(const std::string& command) {
    ProcessRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    // A command killed by a signal has no exit code and gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
