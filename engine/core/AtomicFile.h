// AtomicFile: whole-file reads and crash-safe whole-file replacement.
//
// Write puts the bytes in a temporary file beside the target (".<name>.tmp.<pid>.<n>"), syncs it,
// renames it over the target and syncs the folder, so a crash or power loss at any moment leaves
// either the old or the new content under the path, never a mix. A crash can leave a stale
// temporary behind; nothing reads those, and a later Write never reuses one.
//
// The target must be a regular file or missing: a symbolic link at the path is replaced by a
// regular file, not followed. An existing file's permission bits carry over to the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    // Creates missing parent folders. On failure the old file is untouched, no temporary is left
    // and `error` (when given) says what failed. The one exception is a failure to sync the folder
    // after the rename: the new content is then in place but may not survive a power loss, and
    // Write still reports false.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

    // The whole file, or nullopt when it is missing or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);
};

}  // namespace Engine
