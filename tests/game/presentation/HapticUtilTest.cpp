/*
 * Checks how haptic requests are thinned out before they reach the platform. A recorder installed
 * as the platform's haptics notes each pulse that gets through, and the tests step frames and time
 * between requests to see which ones are dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/presentation/HapticUtil.h"
#include "platform/haptics/IHaptics.h"
#include "tests/support/RuntimeFixture.h"

using Platform::HapticType;

namespace {
class RecordingHaptics : public Platform::IHaptics {
public:
    // Keeps a reference to the caller's list, which must therefore live as long as requests can
    // arrive.
    explicit RecordingHaptics(std::vector<HapticType>& calls) : _calls(calls) {}
    void Haptic(HapticType type) override { _calls.push_back(type); }

private:
    std::vector<HapticType>& _calls;
};
}  // namespace

class HapticUtilTest : public RuntimeFixture {
protected:
    void SetUp() override {
        rt();
        Platform::IHaptics::Install(std::make_unique<RecordingHaptics>(calls));
    }
    std::vector<HapticType> calls;
};

TEST_F(HapticUtilTest, RequestsInOneFrameGiveOnePulse) {
    Slime::HapticUtil::Haptic(HapticType::LightImpact);
    // The first request of a frame wins whatever its type; a different one does not replace it.
    Slime::HapticUtil::Haptic(HapticType::MediumImpact);
    Slime::HapticUtil::Haptic(HapticType::LightImpact);
    EXPECT_EQ(calls, std::vector<HapticType>{HapticType::LightImpact});

    Frames(1);
    Slime::HapticUtil::Haptic(HapticType::MediumImpact);
    EXPECT_EQ(calls, (std::vector<HapticType>{HapticType::LightImpact, HapticType::MediumImpact}));
}

TEST_F(HapticUtilTest, APulseWithinTheIntervalOfTheLastAcceptedOneIsDropped) {
    Frames(1, 0.5);
    Slime::HapticUtil::Haptic(HapticType::LightImpact);
    Frames(1, 0.005);
    Slime::HapticUtil::Haptic(HapticType::LightImpact);
    EXPECT_EQ(calls.size(), 1u);
    // This request comes 11 ms after the accepted pulse but only 6 ms after the dropped one.
    // Dropped requests do not restart the interval.
    Frames(1, 0.006);
    Slime::HapticUtil::Haptic(HapticType::LightImpact);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(HapticUtilTest, TheStateBelongsToTheEngineInstance) {
    Slime::HapticUtil::Haptic(HapticType::LightImpact);
    Restart();
    rt();
    std::vector<HapticType> fresh;
    // The restarted engine needs its own recorder. A pulse time or frame carried over from before
    // the restart could block this first request.
    Platform::IHaptics::Install(std::make_unique<RecordingHaptics>(fresh));
    Slime::HapticUtil::Haptic(HapticType::LightImpact);
    EXPECT_EQ(fresh.size(), 1u);
}
