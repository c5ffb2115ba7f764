/*
 * Writes short JSON texts to disk, loads them as physics settings and checks the gravity, trigger
 * flag and layer pairs that come out. The layer table is filled in the fixture's constructor
 * because layer names in the JSON are looked up in it. A missing file must stay silent, while a
 * malformed one must add one error and leave the defaults in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/LayerTable.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

class PhysicsSettingsTest : public RuntimeFixture {
protected:
    PhysicsSettingsTest() { layers.Load(SLIME_SOURCE_DIR "/tests/engine/physics/content/ProjectSettings/Layers.json"); }
    PhysicsSettings Read(const std::string& text) {
        rt();
        const auto file = dataDir() / "Physics.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file. Each call overwrites the last text.
        std::ofstream(file) << text;
        PhysicsSettings settings;
        settings.Load(file, layers);
        return settings;
    }
    LayerTable layers;
};

TEST_F(PhysicsSettingsTest, ReadsGravityTriggerQueriesAndIgnoredLayerPairs) {
    // Layers may be given by name or by number, and a pair may name the same layer twice.
    const PhysicsSettings s = Read(R"({"gravity": [0, -3, 1], "queriesHitTriggers": true,
                                       "ignoreLayerCollisions": [["Prey", "Unit"], [11, 11]]})");
    EXPECT_EQ(s.gravity, Vector3(0, -3, 1));
    EXPECT_TRUE(s.queriesHitTriggers);
    const int prey = layers.NameToLayer("Prey"), unit = layers.NameToLayer("Unit");
    EXPECT_FALSE(s.Collides(prey, unit));
    // One entry in the file covers both argument orders.
    EXPECT_FALSE(s.Collides(unit, prey));
    EXPECT_FALSE(s.Collides(11, 11));
    EXPECT_TRUE(s.Collides(prey, prey));
    EXPECT_TRUE(s.Collides(0, unit));
    EXPECT_TRUE(errors().empty());
}

TEST_F(PhysicsSettingsTest, MissingFileKeepsTheDefaultsQuietly) {
    rt();
    PhysicsSettings s;
    s.Load(dataDir() / "none.json", layers);
    EXPECT_EQ(s.gravity, Vector3(0, -9.81f, 0));
    EXPECT_FALSE(s.queriesHitTriggers);
    EXPECT_TRUE(s.Collides(9, 10));
    EXPECT_TRUE(errors().empty());
}

TEST_F(PhysicsSettingsTest, BadFilesAreReportedOnceAndChangeNothing) {
    // The sixth case has valid gravity and a valid first pair before an unknown layer, so it
    // catches a loader that applies values as it goes.
    const char* cases[] = {
        R"({"gravity": )",
        R"([1, 2])",
        R"({"gravity": "down"})",
        R"({"queriesHitTriggers": 1})",
        R"({"ignoreLayerCollisions": {"Prey": "Unit"}})",
        R"({"gravity": [0, -1, 0], "ignoreLayerCollisions": [["Prey", "Unit"], ["Prey", "NoSuchLayer"]]})",
        R"({"ignoreLayerCollisions": [["Prey"]]})",
        R"({"ignoreLayerCollisions": [[40, 1]]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Errors pile up across the cases, so each is judged by the increase.
        const size_t before = errors().size();
        const PhysicsSettings s = Read(text);
        EXPECT_EQ(errors().size(), before + 1);
        EXPECT_EQ(s.gravity, Vector3(0, -9.81f, 0));
        EXPECT_TRUE(s.Collides(layers.NameToLayer("Prey"), layers.NameToLayer("Unit")));
    }
}
