/*
 * Writes the three numbers as decimal strings and reads each one back on its own, so a bad member
 * costs only its own value. Problems are gathered during the reads and logged together at the end.
 */
#include "game/data/SaveData_Account.h"

#include <string>

#include "engine/core/Debug.h"
#include "studio/core/JsonRecordReader.h"

namespace Slime::Common::SaveData {

using Quillfern::Core::JsonRecordReader;

void SaveData_Account::OnSave(nlohmann::ordered_json& node) const {
    node[KEY_COIN] = std::to_string(_coin);
    node[KEY_GEM] = std::to_string(_gem);
    node[KEY_STAGE] = std::to_string(_stage);
}

void SaveData_Account::OnLoad(const nlohmann::ordered_json* node) {
    if (!node) return;
    if (!node->is_object()) {
        Engine::Debug::LogError("[SaveData_Account - OnLoad] not a JSON object: " + JsonRecordReader::Describe(*node));
        return;
    }
    std::string problems;
    // Here {"coin":"x", "stage":"4"} gives 0, 0 and 4, with only coin reported: a missing member
    // takes its fallback silently. The value is returned whether or not TryRead succeeds, so this
    // relies on a failed read leaving it untouched.
    const auto read = [&](const char* key, std::int32_t fallback) {
        const auto member = node->find(key);
        std::int32_t value = fallback;
        if (member != node->end() && !JsonRecordReader::TryRead(*member, value)) {
            if (!problems.empty()) problems += ", ";
            problems += std::string(key) + " (" + JsonRecordReader::Describe(*member) + ")";
        }
        return value;
    };
    _coin = read(KEY_COIN, 0);
    _gem = read(KEY_GEM, 0);
    _stage = read(KEY_STAGE, 1);
    if (!problems.empty())
        Engine::Debug::LogError("[SaveData_Account - OnLoad] members that are not numbers, read as their defaults: " +
                                problems);
}

}  // namespace Slime::Common::SaveData
