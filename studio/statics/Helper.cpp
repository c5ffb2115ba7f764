/*
 * Load reads the versions document, walks its members in order, builds each table's asset path and
 * passes the text to the parser. Init must come first, because it creates the singleton that holds
 * the parser. A missing or unusable versions document ends the load, while a missing table is
 * passed over.
 */
#include "studio/statics/Helper.h"

#include <array>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "studio/util/JsonFieldDecoder.h"

namespace Quillfern::Statics {

namespace {

// Replaces "{0}", "{1}", ... of the format with the arguments at those positions.
template <std::size_t N>
std::string FormatPath(std::string_view format, const std::array<std::string, N>& args) {
    std::string path;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only a single character between the braces is recognised, so "{12}" is copied as plain
        // text.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}') {
            // A character below '0' gives a negative number that becomes huge as size_t, so the
            // one test against N rejects both ends. For "{x}" the result is 72, and the text is
            // copied unchanged.
            const auto arg = static_cast<std::size_t>(format[i + 1] - '0');
            if (arg < N) {
                path += args[arg];
                // Skips two characters; the loop's own increment skips the third.
                i += 2;
                continue;
            }
        }
        path += format[i];
    }
    return path;
}

}  // namespace

Helper::Helper(std::unique_ptr<IParser> parser) : _parser(std::move(parser)) {}

Helper::~Helper() = default;

void Helper::Init(std::unique_ptr<IParser> parser) {
    Engine::ServiceRegistry& services = Engine::Runtime::Current().Services();
    if (Helper* helper = services.Find<Helper>()) {
        // Replacing the parser in place keeps the versions document already loaded.
        helper->_parser = std::move(parser);
        return;
    }
    services.Set(std::unique_ptr<Helper>(new Helper(std::move(parser))));
}

Helper* Helper::singleton() { return Engine::Runtime::Current().Services().Find<Helper>(); }

void Helper::Load(const LoadingListener& callback) {
    Helper* helper = singleton();
    bool loaded = false;
    if (helper && helper->_parser) {
        loaded = helper->LoadLocal();
    } else {
        Engine::Debug::LogError("[Helper.Load] Init has not been given a parser; the statics tables stay empty.");
    }
    // Runs on failure too, so the listener hears the outcome of every call.
    if (callback) callback(loaded);
}

bool Helper::LoadLocal() {
    const Engine::TextAsset* versions = Engine::Resources::Load<Engine::TextAsset>(VERSIONS_PATH);
    if (!versions) {
        Engine::Debug::LogError("[Helper.Load] " + std::string(VERSIONS_PATH) +
                                " is missing; the statics tables stay empty.");
        return false;
    }
    // ordered_json keeps the members as written, whereas plain json would sort them by name and
    // change the loading order.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(versions->text(), nullptr, false);
    if (!document.is_object()) {
        Engine::Debug::LogError("[Helper.Load] " + std::string(VERSIONS_PATH) +
                                " is not a JSON object of table versions; the statics tables stay empty.");
        return false;
    }
    // Stored only after the checks, so a failed load keeps the previous document, and before the
    // loop, so a parser asking for staticVersionSet sees the new one.
    _staticVersionSet = std::move(document);
    for (const auto& [name, versionNode] : _staticVersionSet.items()) {
        const int version = Util::JsonFieldDecoder::ReadInt(nlohmann::json(versionNode));
        std::string text;
        if (LoadData(name, version, text)) _parser->ParseStatic(name, text);
    }
    return true;
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& loadedString) {
    const std::string path =
        FormatPath<4>(STATIC_PATH_FORMAT, {"/", "/", std::string(fileName), std::to_string(version)});
    const Engine::TextAsset* asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset) return false;
    loadedString = asset->text();
    return true;
}

const nlohmann::ordered_json* Helper::staticVersionSet() {
    const Helper* helper = singleton();
    // Before a successful read the member is a null JSON value, not an object, so this one test
    // covers that case as well.
    return helper && helper->_staticVersionSet.is_object() ? &helper->_staticVersionSet : nullptr;
}

}  // namespace Quillfern::Statics
