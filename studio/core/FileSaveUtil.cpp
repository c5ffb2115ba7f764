/*
 * Writes and reads text files under a logical name, with optional encoding of name and content.
 * Save and Load both resolve the name through PathOf and leave the disk work to AtomicFile, so a
 * file must be loaded with the same two flags it was saved with: another name flag looks for
 * another file, another content flag misreads the bytes. The class holds no state; failures go to
 * the log and show in the return value.
 */
#include "studio/core/FileSaveUtil.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "studio/util/Base64.h"
#include "studio/util/StringExtensions.h"
#include "studio/util/TextCodec.h"

namespace Quillfern::Core {

namespace {

using Util::Base64;
using Util::TextCodec;

// The part of the log line where .NET put the stack trace: which call on which file.
std::string Where(std::string_view method, std::string_view fileName) {
    return "at Quillfern.Core.FileSaveUtil." + std::string(method) + "(\"" + std::string(fileName) + "\")";
}

void LogSaveFailure(std::string_view fileName, const std::string& message) {
    Engine::Debug::LogError("[FileSaveUtil - Save] " + message + "\n\n" + Where("Save", fileName));
}

void LogLoadFailure(std::string_view fileName, const std::string& message) {
    Engine::Debug::LogError("[FileSaveUtil - Load] " + message + "\n\n" + Where("Load", fileName));
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string FileSaveUtil::EncodeFileName(std::string_view fileName) {
    std::string stored = Util::StringExtensions::EncodeToBase64(fileName);
    std::replace(stored.begin(), stored.end(), '/', '_');
    return stored;
}

// An encoded name needs no separator check, because EncodeFileName has already replaced the one
// separator that Base64 can produce. A plain name goes to disk as given and is checked first.
std::optional<std::filesystem::path> FileSaveUtil::PathOf(std::string_view fileName, bool useEncodeFileName) {
    if (fileName.empty()) return std::nullopt;
    std::string stored;
    if (useEncodeFileName) {
        stored = EncodeFileName(fileName);
    } else {
        // The explicit length 3 keeps the NUL character in the search set; without it the view
        // would end after the backslash and a name with an embedded NUL would pass.
        if (fileName == "." || fileName == ".." || fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
            return std::nullopt;
        stored = std::string(fileName);
    }
    return std::filesystem::path(Engine::Application::persistentDataPath()) / stored;
}

std::string FileSaveUtil::EncodeData(std::string_view text) { return Util::StringExtensions::EncodeToBase64(text); }

// Undoes EncodeData in steps: Base64 to bytes, bytes to UTF-16 units, units to UTF-8. `text` is
// assigned at the very end, so a failed decode leaves it untouched.
bool FileSaveUtil::DecodeData(std::string_view stored, std::string& text, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!Base64::Decode(stored, bytes)) {
        error = "the content is not Base64 text";
        return false;
    }
    if (bytes.size() % 2 != 0) {
        error = "the content holds " + std::to_string(bytes.size()) + " bytes, not whole UTF-16 code units";
        return false;
    }
    std::u16string units(bytes.size() / 2, u'\0');
    // Units are put together low byte first, whatever the byte order of the machine: bytes 0x61
    // 0x00 give 0x0061, the letter "a".
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    for (size_t i = 0; i < units.size(); ++i) {
        // A high half followed by a low half is a valid pair, and the extra ++i steps over the low
        // half so that it is not judged alone. D83D DE00 passes; DE00 by itself at index 0 is
        // reported as unit 0.
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            ++i;
        } else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i])) {
            error = "the content is not UTF-16 text (unpaired surrogate at code unit " + std::to_string(i) + ")";
            return false;
        }
    }
    text = TextCodec::EncodeUtf8(TextCodec::FromUtf16(units));
    return true;
}

bool FileSaveUtil::Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    if (fileName.empty()) {
        Engine::Debug::LogError("[Quillfern.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
        return false;
    }
    // Empty data draws a warning but is still written, so it replaces whatever the file held.
    if (data.empty()) Engine::Debug::LogWarning("[Quillfern.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");

    const std::optional<std::filesystem::path> path = PathOf(fileName, useEncodeFileName);
    if (!path) {
        LogSaveFailure(fileName, "the name cannot be a file of the data folder");
        return false;
    }
    std::string error;
    if (!Engine::AtomicFile::Write(*path, useEncodeData ? EncodeData(data) : std::string(data), &error)) {
        LogSaveFailure(fileName, error);
        return false;
    }
    return true;
}

std::string FileSaveUtil::Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    if (fileName.empty()) {
        Engine::Debug::LogError("[Quillfern.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
        return "";
    }
    const std::optional<std::filesystem::path> path = PathOf(fileName, useEncodeFileName);
    if (!path) {
        LogLoadFailure(fileName, "the name cannot be a file of the data folder");
        return "";
    }
    std::error_code ec;
    // The error_code overload reports through `ec` instead of throwing. A missing file is not an
    // error here, so nothing is logged.
    if (!std::filesystem::exists(*path, ec)) return "";

    std::string error;
    std::optional<std::string> stored = Engine::AtomicFile::Read(*path, &error);
    if (!stored) {
        LogLoadFailure(fileName, error);
        return "";
    }
    if (!useEncodeData) return std::move(*stored);

    std::string text;
    if (!DecodeData(*stored, text, error)) {
        // The copy is made before the log line so that the line can name it. When copying fails,
        // KeepCorruptCopy logs that itself and this message leaves the path out.
        const std::optional<std::filesystem::path> copy = KeepCorruptCopy(fileName, useEncodeFileName);
        LogLoadFailure(fileName, "\"" + path->string() + "\": " + error +
                                     (copy ? "; its bytes are kept in \"" + copy->string() + "\"" : std::string()));
        return "";
    }
    if (text.empty()) Engine::Debug::LogWarning("[FileSaveUtil - Load] \"" + path->string() + "\" holds no content");
    return text;
}

std::optional<std::filesystem::path> FileSaveUtil::KeepCorruptCopy(std::string_view fileName, bool useEncodeFileName) {
    const std::optional<std::filesystem::path> path = PathOf(fileName, useEncodeFileName);
    if (!path) return std::nullopt;
    std::string error;
    const std::optional<std::string> bytes = Engine::AtomicFile::Read(*path, &error);
    std::filesystem::path copy = *path;
    // += appends to the file name itself, where / would make a path below it. The suffix is fixed,
    // so a later copy takes the place of an earlier one.
    copy += std::string(CORRUPT_SUFFIX);
    // The short circuit keeps an empty `bytes` from being dereferenced, and `error` holds the
    // message of whichever step failed.
    if (!bytes || !Engine::AtomicFile::Write(copy, *bytes, &error)) {
        Engine::Debug::LogError("[Quillfern.Core.FileSaveUtil.KeepCorruptCopy] " + error);
        return std::nullopt;
    }
    return copy;
}

}  // namespace Quillfern::Core
