// SaveData_Stage: the upgrade levels bought for the current stage, in the file "save_stage":
//   {"upgrade_dict":[{"type":"0", "index":"3"}, {"type":"2", "index":"1"}]}
// one element per upgrade kind, in the order the kinds were first bought (or read).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/SaveDataBase.h"
#include "game/ui/UpgradeType.h"

namespace Slime::Common::SaveData {

class SaveData_Stage : public SaveDataBase {
public:
    using UpgradeType = Ingame::UI::Upgrade::UpgradeType;

    static constexpr const char* KEY_UPGRADE_DICT = "upgrade_dict";
    static constexpr const char* KEY_TYPE = "type";
    static constexpr const char* KEY_INDEX = "index";

    SaveData_Stage() = default;

    // The new level: 1 for a kind bought for the first time. Nothing is saved here; the caller
    // reserves the save.
    std::int32_t AddUpgrade(UpgradeType type);
    // 0 for a kind never bought.
    std::int32_t GetUpgradeIndex(UpgradeType type) const;
    void ClearUpgrade();

    std::string Filename() const override { return "save_stage"; }
    void OnSave(nlohmann::ordered_json& node) const override;
    // No node changes nothing. Otherwise every element with a "type" other than -1 sets that
    // kind's level ("index", 0 when missing); a later element for a kind wins. Elements that
    // cannot be read are skipped (logged once for the file).
    void OnLoad(const nlohmann::ordered_json* node) override;

private:
    std::int32_t* Find(UpgradeType type);

    // Insertion order is the file's order.
    std::optional<std::vector<std::pair<UpgradeType, std::int32_t>>> _upgradeDict;
};

}  // namespace Slime::Common::SaveData
