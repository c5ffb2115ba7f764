// SavesTool: `slime saves`, the QA and design tool for a data folder. It prints the save records,
// the studio user record and the preference store as JSON, and changes them through the game's
// own writers (the facades, the user record, the preference store), so a changed folder is one
// the game itself could have written.
//
//   slime saves --data-dir DIR                                  print
//   slime saves --data-dir DIR --set account.coin=500 --set prefs.stage_try_count=2
//
// Printing changes nothing (beyond what every reader does: a file that does not decode is copied
// aside, see FileSaveUtil). Every --set is checked before anything is written: one bad key or
// value is reported on the error stream with exit code 2 and the folder is left as it was. After
// the changes, the reserved saves are flushed and the folder is printed as it is on disk.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

class SavesTool {
public:
    // `args` are the words after "saves". 0: done; 1: the folder could not be read or written;
    // 2: bad arguments.
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static std::string Usage();
};

}  // namespace App
