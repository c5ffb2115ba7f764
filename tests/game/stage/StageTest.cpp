/*
 * Checks how a stage map counts its prey and the experience they hold, and how eating moves those
 * totals. The first tests write a small map prefab to disk, load and instantiate it, call Init and
 * then eat prey directly, so no slime or physics step is involved. The last test does the same
 * with the real first stage and looks at its number of prey, their colliders and their sizes by
 * level.
 */
#include "game/stage/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "game/SlimeTypes.h"
#include "game/stage/StageSettings.h"
#include "studio/QuillfernTypes.h"
#include "tests/support/RuntimeFixture.h"

using Slime::ForStage::Stage;
using Slime::Ingame::Prey::PreyBase;

namespace {

class StageTest : public RuntimeFixture {
protected:
    StageTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
        UseContent(dataDir() / "content");
    }

    // A map of level-1 prey giving these experiences; its list also holds one missing entry.
    Stage& Map(const std::vector<int>& exps) {
        nlohmann::json prey = nlohmann::json::array(), list = nlohmann::json::array({""});
        for (size_t i = 0; i < exps.size(); ++i) {
            const std::string name = "P" + std::to_string(i);
            // Each prey names its own box collider in its collider list, which is how Identify can
            // later lead from the collider back to the prey.
            prey.push_back({{"name", name}, {"layer", 9},
                            {"components", {{{"type", "StandingObject"}, {"_level", 1}, {"_experience", exps[i]},
                                             {"_colliders", {name + "#BoxCollider"}}},
                                            {{"type", "BoxCollider"}}}}});
            list.push_back(name + "#StandingObject");
        }
        const nlohmann::json root = {{"name", "Map"},
                                     {"components", {{{"type", "Stage"}, {"_objectList", list}}}},
                                     {"children", prey}};
        // The counter gives each map its own path, so a test can build several maps in one runtime
        // without loading an earlier one.
        const std::string path = "Prefabs/Map" + std::to_string(_maps++);
        std::filesystem::create_directories(dataDir() / "content" / "Prefabs");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(dataDir() / "content" / (path + ".json")) << root.dump();
        rt();
        // The test eats from an instance, which leaves the loaded prefab as it was.
        auto* map = Engine::Object::Instantiate(*Engine::Resources::Load<Stage>(path));
        map->Init();
        return *map;
    }
    // Skips the missing entry at the front of the list, so index 0 is the first prey made by Map.
    // The reference is only valid for an index below the number of experiences given.
    static PreyBase& Prey(Stage& map, size_t index) { return *map.ObjectList().at(index + 1); }

private:
    int _maps = 0;
};

}  // namespace

TEST_F(StageTest, InitCountsTheListedPreyAndEatingCountsEachOnce) {
    Stage& map = Map({2, 3, 5});
    EXPECT_EQ(map.TotalCount(), 3);
    EXPECT_EQ(map.TotalExp(), 10);
    EXPECT_EQ(map.EatenCount(), 0);

    Prey(map, 1).EatenToUnit(3);
    Prey(map, 1).EatenToUnit(7);  // a second eater of the same prey
    EXPECT_EQ(map.EatenCount(), 1);
    EXPECT_EQ(map.EatenExp(), 3);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StageTest, OnEatenAllComesWithTheLastCountedPrey) {
    Stage& map = Map({1, 1, 1});
    int raised = 0;
    map.OnEatenAll.Add([&] { ++raised; });
    Prey(map, 0).EatenToUnit(1);
    Prey(map, 2).EatenToUnit(1);
    EXPECT_EQ(raised, 0);
    // The prey are eaten out of list order, so the event has to depend on the count and not on
    // reaching the last entry.
    Prey(map, 1).EatenToUnit(1);
    EXPECT_EQ(raised, 1);
}

// The expected ratios fit 0.6 of the experience share plus 0.4 of the count share. Eating the 5
// out of 10 as one prey of four gives 0.6 * 0.5 + 0.4 * 0.25 = 0.4, and one of two worthless prey
// gives 0.4 * 0.5 = 0.2.
TEST_F(StageTest, DestroyRatioWeighsExperienceAndCount) {
    struct Case {
        std::vector<int> exps;
        std::vector<size_t> eaten;
        float ratio;
    };
    const Case cases[] = {
        {{5, 1, 1, 3}, {0}, 0.4f},           // half the experience, a quarter of the count
        {{5, 1, 1, 3}, {}, 0.0f},
        {{5, 1, 1, 3}, {0, 1, 2, 3}, 1.0f},
        {{0, 0}, {0}, 0.2f},                 // prey worth nothing still count
        {{}, {}, 0.0f},                      // nothing to eat
    };
    for (const Case& c : cases) {
        Stage& map = Map(c.exps);
        // The 1 passed here is not what the map adds up: in the first case the prey's own
        // experience of 5 makes the half.
        for (size_t i : c.eaten) Prey(map, i).EatenToUnit(1);
        EXPECT_NEAR(map.DestroyRatio(), c.ratio, 1e-6) << c.exps.size() << " prey, " << c.eaten.size() << " eaten";
    }
}

TEST_F(StageTest, ReleasedPreyNoLongerCount) {
    Stage& map = Map({4, 4});
    map.Release();
    Prey(map, 0).EatenToUnit(4);
    EXPECT_EQ(map.EatenCount(), 0);
    // Release also drops the link from collider to prey, here for a prey that was never eaten.
    EXPECT_EQ(PreyBase::Identify(Prey(map, 1).gameObject().GetComponent<Engine::Collider>()), nullptr);
}

// The shipped first stage: a park whose prey grow with their level.
class FirstStageMapTest : public RuntimeFixture {
protected:
    FirstStageMapTest() {
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        _options.typeRegistrars.push_back(&Slime::RegisterTypes);
    }
};

TEST_F(FirstStageMapTest, HoldsAParkOfGrowingPrey) {
    rt();
    auto* settings = Engine::Resources::Load<Slime::Settings::StageSettings>("Settings/Stage/Stage_01");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->TargetMap());
    auto* map = Engine::Object::Instantiate(*settings->TargetMap())->GetComponent<Stage>();
    ASSERT_NE(map, nullptr);
    map->Init();
    EXPECT_GE(map->TotalCount(), 150);
    EXPECT_LE(map->TotalCount(), 300);

    std::map<int, std::pair<float, int>> volumeByLevel;  // level -> (sum of box volumes, count)
    for (const auto& prey : map->ObjectList()) {
        ASSERT_TRUE(prey);
        EXPECT_EQ(prey->gameObject().layer(), 9);
        const auto* collider = prey->gameObject().GetComponent<Engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(PreyBase::Identify(collider), prey.get());
        const Engine::Vector3 size = collider->bounds().size();
        // A level seen for the first time starts with a sum and count of zero, and the reference
        // lets both be updated in place.
        auto& [sum, count] = volumeByLevel[prey->Level()];
        sum += size.x * size.y * size.z;
        ++count;
    }
    // The map is sorted by level, so its ends are the lowest and highest levels, and the loop
    // below can compare each mean volume with that of the level before.
    ASSERT_EQ(volumeByLevel.begin()->first, 1);
    ASSERT_EQ(volumeByLevel.rbegin()->first, 8);
    float previous = 0;
    for (const auto& [level, entry] : volumeByLevel) {
        const float mean = entry.first / static_cast<float>(entry.second);
        EXPECT_GT(mean, previous) << "level " << level;
        previous = mean;
    }
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}
