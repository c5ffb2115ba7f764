// ProcessRun: a command run to its end through the shell, with its exit status and everything it
// printed (standard output and standard error together, in the order they came, unless the run
// keeps them apart).
//
//   const ProcessRun run = ProcessRun::Slime("--headless --frames 1");
//   ASSERT_EQ(run.status, 0) << run.output;
#pragma once

#include <filesystem>
#include <string>

class ProcessRun {
public:
    static ProcessRun Shell(const std::string& command);
    // Standard error kept apart in `errors`, written to `errorFile` on the way.
    static ProcessRun ShellApart(const std::string& command, const std::filesystem::path& errorFile);
    // The game's executable with `args`.
    static ProcessRun Slime(const std::string& args);

    // The exit code; -1 when the command could not start or did not exit by itself.
    int status = -1;
    std::string output;
    std::string errors;

private:
    static ProcessRun Capture(const std::string& command);
};
