/*
 * Tests a component that switches other objects on and off along with itself. The fixture writes a
 * small prefab, loads it through the engine and keeps pointers to its two followers, one a direct
 * child and one nested deeper. No frame has run when a test body starts, so the first show is
 * still pending there.
 */
#include "studio/util/VisibleFollower.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "studio/QuillfernTypes.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using Engine::GameObject;

class VisibleFollowerTest : public RuntimeFixture {
protected:
    VisibleFollowerTest() {
        const std::filesystem::path content = dataDir() / "content";
        std::filesystem::create_directories(content / "Prefabs");
        // Both followers start inactive, so it takes the component to make them active.
        std::ofstream(content / "Prefabs/Owner.json") << R"({
            "name": "Owner",
            "components": [{"type": "VisibleFollower", "_followers": ["Shadow", "Plate/Label"]}],
            "children": [{"name": "Shadow", "active": false},
                         {"name": "Plate", "children": [{"name": "Label", "active": false}]}]})";
        UseContent(content);
        // The options have to be complete before rt(), which builds the engine from them.
        _options.typeRegistrars.push_back(&Quillfern::RegisterTypes);
        rt();
        owner = Engine::Object::Instantiate(*Engine::Resources::Load<GameObject>("Prefabs/Owner"));
        follower = owner->GetComponent<VisibleFollower>();
        shadow = &owner->transform().Find("Shadow")->gameObject();
        label = &owner->transform().Find("Plate/Label")->gameObject();
    }

    bool Shown() const { return shadow->activeSelf() && label->activeSelf(); }
    // Not the opposite of Shown(): with one follower active and the other not, both are false.
    bool Hidden() const { return !shadow->activeSelf() && !label->activeSelf(); }

    GameObject* owner;
    VisibleFollower* follower;
    GameObject* shadow;
    GameObject* label;
};

TEST_F(VisibleFollowerTest, ShowsFollowersOneFrameAfterEnablingAndHidesThemAtOnce) {
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(Hidden());
    Frames(1);
    EXPECT_TRUE(Shown());

    follower->SetEnabled(false);
    EXPECT_TRUE(Hidden());
    follower->SetEnabled(true);
    EXPECT_TRUE(Hidden());
    Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(errors().empty());
}

TEST_F(VisibleFollowerTest, DisablingCancelsAPendingShow) {
    follower->SetEnabled(false);
    // One frame would be enough for the show to happen; the extra ones would reveal a late one.
    Frames(3);
    EXPECT_TRUE(Hidden());
}

TEST_F(VisibleFollowerTest, SkipsFollowersThatNoLongerExist) {
    // From here shadow points to a destroyed object, so Shown() and Hidden(), which read it, must
    // not be called.
    Engine::Object::DestroyImmediate(shadow);
    Frames(1);
    EXPECT_TRUE(label->activeSelf());
    follower->SetEnabled(false);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace Quillfern::Util
