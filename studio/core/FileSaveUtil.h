// FileSaveUtil: the studio's save files. A file lives in the persistent data folder; its name is
// the Base64 of the UTF-16LE bytes of the logical name ("save_account" is stored as
// "cwBhAHYAZQBfAGEAYwBjAG8AdQBuAHQA") and its content the Base64 of the UTF-16LE bytes of the
// text. Each encoding applies only when its flag is set.
//
// A save replaces the file atomically (Engine::AtomicFile): a crash or a full disk leaves the old
// or the new content, never a mix. A load that finds content it cannot decode logs one error,
// keeps the bytes beside the file as "<stored name>.corrupt" (the caller usually writes its
// defaults over the original next) and returns "".
//
// Base64 can put a '/' into a name (the UTF-16 of "a?" encodes as "YQA/AA=="), which would be a
// path separator; a stored name has '_' there instead. No other name changes: '/' is never part
// of a standard encoding otherwise, and '_' is not in the standard alphabet.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfern::Core {

class FileSaveUtil final {
public:
    FileSaveUtil() = delete;

    // False, with a logged error, when nothing was written (the old file is then untouched).
    static constexpr std::string_view CORRUPT_SUFFIX = ".corrupt";

    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = true,
                     bool useEncodeData = true);
    // The decoded content; "" when the file does not exist or on any failure (logged).
    static std::string Load(std::string_view fileName, bool useEncodeFileName = true, bool useEncodeData = true);

    // Copies the file's bytes to "<stored name>.corrupt" before a caller replaces content it
    // could not use; the path of the copy, or none (logged) when there was nothing to copy.
    static std::optional<std::filesystem::path> KeepCorruptCopy(std::string_view fileName,
                                                               bool useEncodeFileName = true);

    // The file behind a name; none for a name that cannot be a file in the data folder (empty,
    // or, without name encoding, one that holds a path separator or is "." or "..").
    static std::optional<std::filesystem::path> PathOf(std::string_view fileName, bool useEncodeFileName = true);
    static std::string EncodeFileName(std::string_view fileName);

    // The content encoding alone. Decoding fails, saying why in `error`, for text that is not
    // Base64, an odd number of bytes or UTF-16 with an unpaired surrogate (the studio's writers
    // never produce one, so it means damage).
    static std::string EncodeData(std::string_view text);
    static bool DecodeData(std::string_view stored, std::string& text, std::string& error);
};

}  // namespace Quillfern::Core
