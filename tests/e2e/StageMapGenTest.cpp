// Runs the stage map generator (tools/stage_map_gen.py) and checks that the shipped maps are what
// their recipes make, that a recipe makes the same map every time, and that a broken recipe is
// refused with one line that names the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/E2eFixture.h"

namespace {

// Reads the bytes unchanged, so that maps are compared exactly. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path kSource = SLIME_SOURCE_DIR;

// Runs the generator script from the source tree with python3; the tests write its results to the
// fixture's folder, never over the shipped maps.
class StageMapGenTest : public E2eFixture {
protected:
    static ProcessRun Generate(const std::filesystem::path& recipe, const std::filesystem::path& out) {
        return ProcessRun::Shell("python3 " + (kSource / "tools" / "stage_map_gen.py").string() + " " + recipe.string() +
                                 " -o " + out.string());
    }
};

}  // namespace

// Makes each map again and compares it byte for byte with the shipped one, so a recipe, the script
// or a map cannot change alone without failing here.
TEST_F(StageMapGenTest, TheShippedMapsAreWhatTheirRecipesMake) {
    for (const char* name : {"Stage_01", "Bench_2000"}) {
        const std::filesystem::path out = dir() / (std::string(name) + ".json");
        const ProcessRun run = Generate(kSource / "tools" / "recipes" / (std::string(name) + ".json"), out);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(ReadAll(out), ReadAll(kSource / "content" / "Prefabs" / "Maps" / (std::string(name) + ".json")))
            << name << ": regenerate it with tools/stage_map_gen.py tools/recipes/" << name << ".json";
    }
}

// Breaks a good recipe in one place per case, so the error can only come from that change.
TEST_F(StageMapGenTest, MalformedRecipesAreRefusedWithTheFieldNamed) {
    nlohmann::json good = nlohmann::json::parse(ReadAll(kSource / "tools" / "recipes" / "Stage_01.json"));
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> damage;
        const char* message;
    };
    // The indices and names follow the shipped Stage_01 recipe: entry 11 is the Car, entry 2 has
    // at least two parts, and another entry is already a Bin. Reordering its prey means adjusting
    // these cases.
    const Case cases[] = {
        {"no prey", [](nlohmann::json& r) { r.erase("prey"); }, "recipe.prey: missing"},
        {"level 0", [](nlohmann::json& r) { r["prey"][0]["level"] = 0; }, "prey[0].level: expected a whole number ≥ 1, got 0"},
        {"unknown mesh", [](nlohmann::json& r) { r["prey"][2]["parts"][1]["mesh"] = "Teapot"; }, "prey[2].parts[1].mesh"},
        {"flat size", [](nlohmann::json& r) { r["prey"][1]["parts"][0]["size"] = {1, 0, 1}; }, "prey[1].parts[0].size"},
        {"area too full", [](nlohmann::json& r) { r["prey"][11]["count"] = 5000; }, "the area is full: Car: placed"},
        {"duplicate kind", [](nlohmann::json& r) { r["prey"][1]["kind"] = "Bin"; }, "prey[1].kind: 'Bin' appears twice"},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so the changes do not pile up.
        nlohmann::json recipe = good;
        c.damage(recipe);
        const std::filesystem::path file = dir() / "recipe.json";
        // The temporary stream closes at the end of this statement, so the recipe is fully written
        // before the generator reads it.
        std::ofstream(file) << recipe.dump();
        const ProcessRun run = Generate(file, dir() / "out.json");
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << c.name << ": " << run.output;
        // All cases share this output path, and a refused recipe must leave no map there.
        EXPECT_FALSE(std::filesystem::exists(dir() / "out.json")) << c.name;
    }
    // Cut off after the first key, this fails in parsing, before any field can be named.
    std::ofstream(dir() / "broken.json") << "{\"name\": ";
    const ProcessRun run = Generate(dir() / "broken.json", dir() / "out.json");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("not JSON"), std::string::npos) << run.output;
}
