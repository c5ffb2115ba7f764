/*
 * Clones prefabs read from JSON files that the fixture writes, and checks where the clones end up,
 * which pose they get and which component is handed back. A template can be given as an object, as
 * a component, by path or by a number that PrefabLoader turns into a path. Missing templates and
 * missing components are logged and answered with null. The later tests cover destroying objects
 * and changing the layer of a whole subtree.
 */
#include "studio/util/ObjectUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "studio/util/PrefabLoader.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

class Marker : public Engine::Component {};
// Registered like Marker but used by neither prefab, so asking for it must fail.
class Absent : public Engine::Component {};

// The same text is logged whichever way the template was asked for.
const std::string kPrefabMissing = "[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.";

class ObjectUtilTest : public RuntimeFixture {
protected:
    ObjectUtilTest() {
        const std::filesystem::path content = dataDir() / "content";
        // Position, rotation and scale are all far from the defaults, so a clone that kept the
        // prefab's pose would be noticed.
        Write(content / "Prefabs/Box.json",
              R"({"name": "Box", "layer": 4,
                  "transform": {"position": [5, 5, 5], "rotation": [0, 45, 0], "scale": [3, 3, 3]},
                  "components": [{"type": "Marker"}], "children": [{"name": "Lid"}]})");
        Write(content / "Prefabs/Numbered_7.json", R"({"name": "Seven", "components": [{"type": "Marker"}]})");
        // Content and types are set up before the runtime starts; the prefab can be loaded only
        // afterwards, and its "Marker" entry needs the registered name.
        UseContent(content);
        Register<Marker>("Marker");
        Register<Absent>("Absent");
        rt();
        parent = &GameObject::Create("Parent")->transform();
        // Moved away from the origin so that local and world positions differ: local (1, 2, 3) is
        // world (101, 2, 3).
        parent->SetPosition({100, 0, 0});
        box = Engine::Resources::Load<GameObject>("Prefabs/Box");
    }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        // An output stream does not create folders, so they are made first. The temporary stream
        // closes at the end of its statement, which puts the text on disk before it is read.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    Engine::Transform* parent;
    GameObject* box;
};

TEST_F(ObjectUtilTest, InstantiateParentsTheCloneAndSetsItsLocalPose) {
    const Vector3 pos(1, 2, 3), scale(2, 2, 2);
    const Quaternion rot = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* name;
        GameObject* clone;
        Vector3 pos, scale;
        Quaternion rot;
    };
    // The clones are all made while the table is being filled. Whatever part of the pose is not
    // passed becomes zero, one or identity; it is not taken from the prefab.
    const Case cases[] = {
        {"parent", ObjectUtil::Instantiate(box, parent), Vector3::zero(), Vector3::one(), Quaternion::identity()},
        {"pos", ObjectUtil::Instantiate(box, parent, pos), pos, Vector3::one(), Quaternion::identity()},
        {"pos, scale", ObjectUtil::Instantiate(box, parent, pos, scale), pos, scale, Quaternion::identity()},
        {"pos, scale, rot", ObjectUtil::Instantiate(box, parent, pos, scale, rot), pos, scale, rot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.clone, nullptr);
        EXPECT_EQ(c.clone->name(), "Box(Clone)");
        EXPECT_EQ(c.clone->transform().parent(), parent);
        EXPECT_EQ(c.clone->transform().localPosition(), c.pos);
        EXPECT_EQ(c.clone->transform().localScale(), c.scale);
        EXPECT_EQ(c.clone->transform().localRotation(), c.rot);
        // The layer and the child come from the prefab, unlike the pose.
        EXPECT_EQ(c.clone->layer(), 4);
        EXPECT_NE(c.clone->transform().Find("Lid"), nullptr);
    }

    GameObject* root = ObjectUtil::Instantiate(box);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(root->transform().position(), Vector3::zero());
    EXPECT_TRUE(errors().empty());
}

TEST_F(ObjectUtilTest, TypedFormsAnswerTheClonesComponent) {
    const Vector3 pos(0, 1, 0);
    Marker* fromObject = ObjectUtil::Instantiate<Marker>(box, parent, pos);
    ASSERT_NE(fromObject, nullptr);
    // The answer must be the clone's own component, not the one on the template.
    EXPECT_NE(fromObject, box->GetComponent<Marker>());
    EXPECT_EQ(fromObject->transform().localPosition(), pos);

    // Passing a component clones the whole object it sits on and answers the matching component of
    // the clone.
    Marker* fromComponent = ObjectUtil::Instantiate(box->GetComponent<Marker>(), parent, pos);
    ASSERT_NE(fromComponent, nullptr);
    EXPECT_EQ(fromComponent->gameObject().name(), "Box(Clone)");
    EXPECT_EQ(fromComponent->transform().parent(), parent);
    EXPECT_EQ(fromComponent->transform().localPosition(), pos);

    Marker* loaded = ObjectUtil::LoadAndInstantiate<Marker>("Prefabs/Box", parent, pos);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->transform().localPosition(), pos);
    GameObject* loadedObject = ObjectUtil::LoadAndInstantiate<GameObject>("Prefabs/Box");
    ASSERT_NE(loadedObject, nullptr);
    EXPECT_EQ(loadedObject->name(), "Box(Clone)");
    EXPECT_TRUE(errors().empty());
}

TEST_F(ObjectUtilTest, LoadByKeyTakesPrefabLoadersTemplate) {
    // The key replaces {0}, so 7 leads to Prefabs/Numbered_7.
    PrefabLoader::Instance().AddResourcePathes({typeid(Marker)}, {"Prefabs/Numbered_{0}"});
    Marker* seven = ObjectUtil::LoadAndInstantiate<Marker>(7, parent, Vector3(0, 0, 2));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->gameObject().name(), "Seven(Clone)");
    EXPECT_EQ(seven->transform().localPosition(), Vector3(0, 0, 2));
    EXPECT_TRUE(errors().empty());

    // Key 8 leads to a path with no file. Only the last error is compared, which leaves room for
    // messages logged earlier in the lookup.
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Marker>(8, parent), nullptr);
    ASSERT_FALSE(errors().empty());
    EXPECT_EQ(errors().back(), kPrefabMissing);
}

TEST_F(ObjectUtilTest, MissingTemplatesAreLoggedAndGiveNothing) {
    EXPECT_EQ(ObjectUtil::Instantiate(nullptr, parent), nullptr);
    // The casts choose between the object and the component overload, which a bare nullptr could
    // not do.
    EXPECT_EQ(ObjectUtil::Instantiate<Marker>(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(ObjectUtil::Instantiate(static_cast<const Marker*>(nullptr)), nullptr);
    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Marker>("Prefabs/Nowhere", parent), nullptr);
    // One identical line per call, and no half-made clone under the parent.
    EXPECT_EQ(errors(), std::vector<std::string>(4, kPrefabMissing));
    EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(ObjectUtilTest, CloneWithoutTheComponentIsLoggedAndStays) {
    // The component is looked up after cloning, so the clone remains under the parent although the
    // caller gets null.
    EXPECT_EQ(ObjectUtil::Instantiate<Absent>(box, parent), nullptr);
    EXPECT_EQ(errors(), std::vector<std::string>{"[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: Absent"});
    EXPECT_EQ(parent->childCount(), 1u);
}

TEST_F(ObjectUtilTest, SafeDestroyRemovesTheComponentsObjectWhenItStillExists) {
    Marker* marker = ObjectUtil::Instantiate<Marker>(box);
    Engine::Ref<GameObject> object(&marker->gameObject());
    Engine::Ref<Marker> ref(marker);
    // Given a component, the call destroys its whole object. The references turn false once a
    // frame has passed, so the second call gets a dead one and must do nothing, just as with
    // nullptr.
    ObjectUtil::SafeDestroy(ref);
    Frames(1);
    EXPECT_FALSE(object);

    ObjectUtil::SafeDestroy(ref);
    ObjectUtil::SafeDestroy(nullptr);
    Frames(1);
    EXPECT_TRUE(errors().empty());
}

TEST_F(ObjectUtilTest, ChangeLayerWithAllChildsCoversTheSubtree) {
    GameObject* clone = ObjectUtil::Instantiate(box, parent);
    ObjectUtil::ChangeLayerWithAllChilds(clone, 11);
    EXPECT_EQ(clone->layer(), 11);
    EXPECT_EQ(clone->transform().Find("Lid")->gameObject().layer(), 11);
    EXPECT_EQ(parent->gameObject().layer(), 0);
    // A null object is accepted and the call simply returns.
    ObjectUtil::ChangeLayerWithAllChilds(nullptr, 11);
}

}  // namespace
}  // namespace Quillfern::Util
