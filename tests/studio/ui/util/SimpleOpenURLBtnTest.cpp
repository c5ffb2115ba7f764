/*
 * Taps a link button and reads back the service log to see what the platform was asked to open.
 * The log is a file of JSON lines, so a call counts once it has been written there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/core/ServiceLog.h"
#include "studio/ui/util/SimpleOpenURLBtn.h"
#include "tests/studio/ui/UIKitFixture.h"

using Quillfern::UI::Util::SimpleOpenURLBtn;

namespace {

class SimpleOpenURLBtnTest : public UIKitFixture {
protected:
    // Parses one JSON object per non-empty line. If the file can't be opened, the loop never runs
    // and the list is empty.
    std::vector<nlohmann::json> Calls() {
        std::vector<nlohmann::json> calls;
        std::ifstream in(Platform::ServiceLog::PathOf(SimpleOpenURLBtn::SERVICE));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) calls.push_back(nlohmann::json::parse(line));
        return calls;
    }
};

TEST_F(SimpleOpenURLBtnTest, AClickAsksThePlatformToOpenTheAddress) {
    Engine::Image* image = UITestKit::MakeImage("Link", canvas->transform(), 0, 0, 100, 100);
    image->gameObject().AddComponent<Engine::Button>();
    auto* link = image->gameObject().AddComponent<SimpleOpenURLBtn>();

    input().Tap({50, 50});  // no address yet
    RunUntilIdle();
    EXPECT_TRUE(Calls().empty());

    link->SetUrl("https://example.com/slime");
    input().Tap({50, 50});
    // Lets the scripted tap finish and runs one more frame before the log is read.
    RunUntilIdle();
    const auto calls = Calls();
    // Exactly one entry also shows that the earlier tap, without an address, left none.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["call"], "OpenURL");
    EXPECT_EQ(calls[0]["url"], "https://example.com/slime");
}

}  // namespace
