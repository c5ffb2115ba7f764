/*
 * Checks the data behind a scene browser: a flat list of the objects in a scene, and for an object
 * its components with their serialized fields. A probe component with fields of several types is
 * registered by the fixture, filled in, and then compared with what the model reports. Simple
 * fields carry the address of the live member, so writing through it edits the component, whereas
 * the shown value is JSON taken when the list was built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/HideFlags.h"
#include "engine/core/SceneManager.h"
#include "engine/devtools/SceneBrowserModel.h"
#include "tests/support/RuntimeFixture.h"

using Engine::FieldBrowser;
using Engine::SceneBrowserModel;

namespace {

// Has one field for each editable kind (bool, int, float and string) and three that can be shown
// but not edited. The tests find fields by index, so the order of the Field calls matters.
class BrowsedProbe : public Engine::Component {
public:
    // Members are passed by reference to whatever archive comes in, which is how the model can get
    // at their addresses.
    template <class A>
    void Serialize(A& a) {
        a.Field("_isOn", isOn);
        a.Field("_count", count);
        a.Field("_speed", speed);
        a.Field("_label", label);
        a.Field("_offset", offset);
        a.Field("_target", target);
        a.Field("_weights", weights);
    }
    bool isOn = true;
    int count = 3;
    float speed = 1.5f;
    std::string label = "slime";
    Engine::Vector3 offset{1, 2, 3};
    Engine::Ref<Engine::GameObject> target;
    std::vector<int> weights{4, 5};
};

// Left out of registration on purpose, to see how the model lists a type it has no name or fields
// for.
class UnregisteredProbe : public Engine::Component {};

}  // namespace

class SceneBrowserModelTest : public RuntimeFixture {
protected:
    // Done in the constructor, so that the type is registered before the test body calls rt().
    SceneBrowserModelTest() { Register<BrowsedProbe>("BrowsedProbe"); }
};

// A hidden object takes its subtree with it, so UnderHidden is missing although it has no flag
// itself. An inactive object stays listed, and its child Leaf still shows as active because each
// row gives the object's own flag.
TEST_F(SceneBrowserModelTest, TheTreeListsObjectsDepthFirstAndLeavesHiddenOnesOut) {
    rt();
    auto* root = Engine::GameObject::Create("Root");
    Engine::GameObject::Create("A", &root->transform());
    auto* hidden = Engine::GameObject::Create("Hidden", &root->transform());
    hidden->SetHideFlags(Engine::HideFlags::HideInHierarchy);
    Engine::GameObject::Create("UnderHidden", &hidden->transform());
    auto* inactive = Engine::GameObject::Create("Inactive", &root->transform());
    inactive->SetActive(false);
    Engine::GameObject::Create("Leaf", &inactive->transform());
    Engine::GameObject::Create("HiddenRoot")->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    Engine::GameObject::Create("Second");

    struct Row {
        std::string name;
        int depth;
        bool active;
        bool children;
        // Lets whole lists be compared at once, which also checks the order and that there are no
        // extra rows.
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const auto& node : SceneBrowserModel::Tree(Engine::SceneManager::GetActiveScene()))
        rows.push_back({node.name, node.depth, node.activeSelf, node.hasChildren});
    const std::vector<Row> expected{
        {"Root", 0, true, true}, {"A", 1, true, false}, {"Inactive", 1, false, true}, {"Leaf", 2, true, false}, {"Second", 0, true, false},
    };
    EXPECT_EQ(rows, expected);
}

// The transform comes first, followed by the other components in the order they were added.
TEST_F(SceneBrowserModelTest, ComponentsListTheirSerializedFieldsInDeclarationOrder) {
    rt();
    auto* object = Engine::GameObject::Create("Slime");
    object->transform().SetLocalPosition({4, 5, 6});
    auto* child = Engine::GameObject::Create("Mouth", &object->transform());
    auto* probe = object->AddComponent<BrowsedProbe>();
    probe->target = child;
    object->AddComponent<UnregisteredProbe>();

    const auto components = SceneBrowserModel::Components(*object);
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0].type, "Transform");
    ASSERT_EQ(components[0].fields.size(), 3u);
    EXPECT_EQ(components[0].fields[0].name, "position");
    EXPECT_EQ(components[0].fields[0].shown, nlohmann::json::array({4, 5, 6}));
    // A null address marks the field as shown but not editable in place.
    EXPECT_EQ(components[0].fields[0].value, nullptr);

    const auto& entry = components[1];
    EXPECT_EQ(entry.type, "BrowsedProbe");
    // The entry has to refer to the live component, not to a copy.
    EXPECT_EQ(entry.component.get(), probe);
    struct Expected {
        const char* name;
        FieldBrowser::Kind kind;
        // Simple kinds must point at the member itself. Other kinds have no address and are only
        // shown: a vector as an array, an object reference as the object's name.
        const void* address;
        nlohmann::json shown;
    };
    const std::vector<Expected> expected{
        {"_isOn", FieldBrowser::Kind::Bool, &probe->isOn, true},
        {"_count", FieldBrowser::Kind::Int, &probe->count, 3},
        {"_speed", FieldBrowser::Kind::Float, &probe->speed, 1.5},
        {"_label", FieldBrowser::Kind::String, &probe->label, "slime"},
        {"_offset", FieldBrowser::Kind::Other, nullptr, nlohmann::json::array({1, 2, 3})},
        {"_target", FieldBrowser::Kind::Other, nullptr, "Mouth"},
        {"_weights", FieldBrowser::Kind::Other, nullptr, nlohmann::json::array({4, 5})},
    };
    // Stops the test on a mismatch, because the loop below indexes both lists by the size of one.
    ASSERT_EQ(entry.fields.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entry.fields[i].name, expected[i].name);
        EXPECT_EQ(entry.fields[i].kind, expected[i].kind);
        EXPECT_EQ(entry.fields[i].value, expected[i].address);
        EXPECT_EQ(entry.fields[i].shown, expected[i].shown);
    }

    // An unregistered component keeps its place in the list under a placeholder name, with no
    // fields.
    EXPECT_EQ(components[2].type, "(unregistered component)");
    EXPECT_TRUE(components[2].fields.empty());
}

TEST_F(SceneBrowserModelTest, AnEditThroughAFieldChangesTheComponent) {
    rt();
    auto* probe = Engine::GameObject::Create("Slime")->AddComponent<BrowsedProbe>();
    const auto components = SceneBrowserModel::Components(probe->gameObject());
    // Refers into the components list, which therefore has to stay alive while the fields are
    // used. Index 0 is _isOn and 2 is _speed; the casts below have to match those types, as the
    // address itself carries none.
    const auto& fields = components[1].fields;
    *static_cast<float*>(fields[2].value) = 4.25f;
    *static_cast<bool*>(fields[0].value) = false;
    EXPECT_FLOAT_EQ(probe->speed, 4.25f);
    EXPECT_FALSE(probe->isOn);
    // The list is built again because the shown values in the first one date from before the edit.
    // 4.25 is exact in both float and double, so it compares equal after the conversion.
    EXPECT_EQ(SceneBrowserModel::Components(probe->gameObject())[1].fields[2].shown, 4.25);
}
