/*
 * Holds upgrade levels as a small list of kind and level pairs, searched linearly, and converts it
 * to and from a JSON array. AddUpgrade and OnLoad both look a kind up through Find before
 * appending, which keeps each kind in the list once. The list is created on first need, so the
 * other methods treat its absence as having no upgrades.
 */
#include "game/data/SaveData_Stage.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "studio/core/JsonRecordReader.h"

namespace Slime::Common::SaveData {

using Quillfern::Core::JsonRecordReader;

// The pointer leads into the vector's storage: use it at once, as appending to or clearing the
// list invalidates it.
std::int32_t* SaveData_Stage::Find(UpgradeType type) {
    if (!_upgradeDict) return nullptr;
    for (auto& [kind, level] : *_upgradeDict)
        if (kind == type) return &level;
    return nullptr;
}

std::int32_t SaveData_Stage::AddUpgrade(UpgradeType type) {
    if (std::int32_t* level = Find(type)) return ++*level;
    if (!_upgradeDict) _upgradeDict.emplace();
    _upgradeDict->emplace_back(type, 1);
    return 1;
}

std::int32_t SaveData_Stage::GetUpgradeIndex(UpgradeType type) const {
    if (!_upgradeDict) return 0;
    const auto entry = std::find_if(_upgradeDict->begin(), _upgradeDict->end(),
                                    [type](const auto& item) { return item.first == type; });
    return entry != _upgradeDict->end() ? entry->second : 0;
}

void SaveData_Stage::ClearUpgrade() {
    // The list itself stays, only emptied; the next save writes an empty array.
    if (_upgradeDict) _upgradeDict->clear();
}

void SaveData_Stage::OnSave(nlohmann::ordered_json& node) const {
    // Made an array explicitly, since a default JSON value with nothing pushed into it would be
    // written as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Each inner brace pair starts with a string key, which is what makes the library build an
    // object from them and not a nested array.
    if (_upgradeDict)
        for (const auto& [kind, level] : *_upgradeDict)
            list.push_back({{KEY_TYPE, std::to_string(static_cast<std::int32_t>(kind))},
                            {KEY_INDEX, std::to_string(level)}});
    node[KEY_UPGRADE_DICT] = std::move(list);
}

void SaveData_Stage::OnLoad(const nlohmann::ordered_json* node) {
    if (!node) return;
    if (!node->is_object()) {
        Engine::Debug::LogError("[SaveData_Stage - OnLoad] not a JSON object: " + JsonRecordReader::Describe(*node));
        return;
    }
    // Levels already held are not cleared: a kind that the file does not mention keeps its level.
    if (!_upgradeDict) _upgradeDict.emplace();
    const auto list = node->find(KEY_UPGRADE_DICT);
    if (list == node->end()) return;
    if (!list->is_array()) {
        Engine::Debug::LogError("[SaveData_Stage - OnLoad] \"upgrade_dict\" is not an array, no upgrade levels read: " +
                                JsonRecordReader::Describe(*list));
        return;
    }
    std::string problems;
    int skipped = 0;
    const auto note = [&](const nlohmann::ordered_json& element) {
        // Every bad element is counted but only the first three are described, which bounds the
        // log line. Five bad ones give three descriptions and " and 2 more".
        if (++skipped > 3) return;
        if (!problems.empty()) problems += ", ";
        problems += JsonRecordReader::Describe(element);
    };
    for (const nlohmann::ordered_json& element : *list) {
        if (!element.is_object()) {
            note(element);
            continue;
        }
        const auto type = element.find(KEY_TYPE);
        // An element without a type is passed over silently and does not count as skipped.
        if (type == element.end()) continue;
        std::int32_t kind = 0;
        if (!JsonRecordReader::TryRead(*type, kind)) {
            note(element);
            continue;
        }
        if (kind == static_cast<std::int32_t>(UpgradeType::Unknown)) continue;
        std::int32_t level = 0;
        // A missing index stores level 0, while an unreadable one drops the whole element, so an
        // earlier level of that kind survives.
        if (const auto index = element.find(KEY_INDEX); index != element.end() && !JsonRecordReader::TryRead(*index, level)) {
            note(element);
            continue;
        }
        // A repeated kind overwrites in place: type 0 with index 3 and later type 0 with index 5
        // leave one pair, level 5, at the first one's position.
        if (std::int32_t* stored = Find(static_cast<UpgradeType>(kind)))
            *stored = level;
        else
            _upgradeDict->emplace_back(static_cast<UpgradeType>(kind), level);
    }
    if (skipped > 3) problems += " and " + std::to_string(skipped - 3) + " more";
    if (skipped > 0)
        Engine::Debug::LogError("[SaveData_Stage - OnLoad] upgrade entries that cannot be read were skipped: " + problems);
}

}  // namespace Slime::Common::SaveData
