/*
 * Sends haptic pulses through the shared IHaptics instance and checks where they arrive. With the
 * default service a pulse ends up as a JSON line in the haptics log, which the tests read back
 * from disk. Installing another implementation diverts the pulses from that log until the runtime
 * is restarted. The fixture tests call rt() before they touch the instance. The last test needs no
 * runtime and checks the names of the enum values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/ServiceLog.h"
#include "platform/haptics/DesktopHaptics.h"
#include "platform/haptics/IHaptics.h"
#include "tests/support/RuntimeFixture.h"

using namespace Platform;

namespace {

std::vector<nlohmann::json> RecordedLines() {
    std::vector<nlohmann::json> lines;
    // If the log does not exist the stream fails to open, the loop never runs and the result is
    // empty. A line that is not valid JSON makes parse throw and fails the test.
    std::ifstream in(ServiceLog::PathOf("haptics"));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class CountingHaptics : public IHaptics {
public:
    void Haptic(HapticType) override { ++pulses; }
    int pulses = 0;
};

}  // namespace

class DesktopHapticsTest : public RuntimeFixture {};

TEST_F(DesktopHapticsTest, EachPulseIsRecordedInTheServiceLog) {
    rt();
    IHaptics& haptics = IHaptics::Instance();
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&haptics), nullptr);
    EXPECT_EQ(&IHaptics::Instance(), &haptics);
    haptics.Haptic(HapticType::LightImpact);
    haptics.Haptic(HapticType::MediumImpact);
    haptics.Haptic(HapticType::LightImpact);

    EXPECT_EQ(ServiceLog::PathOf("haptics"), (dataDir() / "services" / "haptics.jsonl").string());
    const std::vector<nlohmann::json> lines = RecordedLines();
    // Stops the test on a wrong count, so the loop below cannot index past the three expected
    // names.
    ASSERT_EQ(lines.size(), 3u);
    const char* expected[] = {"LightImpact", "MediumImpact", "LightImpact"};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["call"], "Haptic");
        EXPECT_EQ(lines[i]["type"], expected[i]);
    }
}

TEST_F(DesktopHapticsTest, AnInstalledServiceReplacesTheStandIn) {
    rt();
    auto counting = std::make_unique<CountingHaptics>();
    // The reference is taken before the move, because counting no longer points to the object once
    // Install has received it.
    CountingHaptics& installed = *counting;
    IHaptics::Install(std::move(counting));
    IHaptics::Instance().Haptic(HapticType::HeavyImpact);
    EXPECT_EQ(installed.pulses, 1);
    EXPECT_TRUE(RecordedLines().empty());
}

TEST_F(DesktopHapticsTest, EachEngineInstanceHasItsOwnService) {
    rt();
    auto counting = std::make_unique<CountingHaptics>();
    IHaptics::Install(std::move(counting));
    Restart();
    rt();
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&IHaptics::Instance()), nullptr);
}

TEST(HapticTypeTest, NamesReadBackToTheirValues) {
    for (HapticType type : {HapticType::Selection, HapticType::Success, HapticType::Warning, HapticType::Failure,
                            HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact,
                            HapticType::RigidImpact, HapticType::SoftImpact, HapticType::None}) {
        HapticType parsed = HapticType::None;
        ASSERT_TRUE(Parse(ToString(type), parsed)) << ToString(type);
        EXPECT_EQ(parsed, type);
    }
    // Starts from a value other than None, so a failed Parse that reset its output would be
    // noticed.
    HapticType unchanged = HapticType::Success;
    EXPECT_FALSE(Parse("Buzz", unchanged));
    EXPECT_EQ(unchanged, HapticType::Success);
}
