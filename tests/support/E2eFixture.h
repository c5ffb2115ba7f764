// E2eFixture: a fresh folder per test for runs of the game's executable, with the game's data
// folder inside it and the JSON reports the runs write there read back.
//
//   const ProcessRun run = Headless("--frames 60 --report " + (dir() / "a.json").string());
//   EXPECT_EQ(Report("a.json")["errors"], 0);
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/ProcessRun.h"

class E2eFixture : public ::testing::Test {
protected:
    E2eFixture();
    ~E2eFixture() override;

    const std::filesystem::path& dir() const { return _dir; }
    // The data folder the headless runs use.
    std::filesystem::path dataDir() const { return _dir / "data"; }
    // `slime --headless --data-dir <dataDir()> args`.
    ProcessRun Headless(const std::string& args) const;
    // The JSON file `name` in dir(); discarded (not an object) when it is missing or malformed.
    nlohmann::json Report(const std::string& name) const;

private:
    std::filesystem::path _dir;
};
