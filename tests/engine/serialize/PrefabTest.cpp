/*
 * Checks loading of prefabs, settings assets and scenes from JSON files in the test content
 * folder, cloning of prefabs, and writing components back to JSON. The fixture registers the types
 * and sets the content folder; each test then starts the runtime, loads something by its path and
 * inspects the objects together with the errors that were logged. The local types cover the kinds
 * of field a settings asset can hold. Expected values come from the content files, so a change
 * there has to be matched here.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/JsonWriter.h"
#include "tests/support/Probe.h"
#include "tests/support/RuntimeFixture.h"

using namespace Engine;

namespace {

enum class Mode { Slow = 0, Fast = 1 };
// Anything other than Fast is written as "Slow".
std::string_view ToString(Mode m) { return m == Mode::Fast ? "Fast" : "Slow"; }
// Returns false for an unknown name and leaves out as it was, so the caller's previous value
// survives.
bool Parse(std::string_view text, Mode& out) {
    if (text == "Fast") out = Mode::Fast;
    else if (text == "Slow") out = Mode::Slow;
    else return false;
    return true;
}

struct Step {
    int level = 0;
    float scale = 1;
    // One list of fields serves whatever archive type is passed in, since the archive decides what
    // Field does with the name and the reference.
    template <class A>
    void Serialize(A& a) {
        a.Field("level", level);
        a.Field("scale", scale);
    }
};

// Its members cover nested structs, colours, fixed arrays, curves, layer masks, prefab references
// and enums, so one asset exercises them together.
class Tuning : public ScriptableObject {
public:
    template <class A>
    void Serialize(A& a) {
        a.Field("steps", steps);
        a.Field("tint", tint);
        a.Field("triple", triple);
        a.Field("speed", speed);
        // The strings are the keys in the file and may differ from the member name, as here;
        // renaming the member does not require a change to the content.
        a.Field("name_text", nameText);
        a.Field("curve", curve);
        a.Field("mask", mask);
        a.Field("prefab", prefab);
        a.Field("mode", mode);
    }
    std::vector<Step> steps;
    Color tint;
    std::array<int, 3> triple{};
    float speed = 0;
    std::string nameText;
    AnimationCurve curve;
    LayerMask mask;
    Ref<GameObject> prefab;
    Mode mode = Mode::Slow;
};

// Neither this helper nor Child checks its lookup, so use them where the component or the path is
// known to exist.
Probe& ProbeOf(GameObject& go) { return *go.GetComponent<Probe>(); }
GameObject& Child(GameObject& go, const char* path) { return go.transform().Find(path)->gameObject(); }

}  // namespace

class PrefabTest : public RuntimeFixture {
protected:
    PrefabTest() {
        // The registered names are the ones content files use for component and asset types, and
        // they are in place before a test calls rt().
        Register<Probe>("Probe");
        Register<Tuning>("Tuning");
        // The two strings join at compile time, so SLIME_SOURCE_DIR has to be a string literal.
        UseContent(SLIME_SOURCE_DIR "/tests/engine/content");
    }
};

TEST_F(PrefabTest, PrefabAssetIsATemplateWithFieldsAndReferencesResolved) {
    rt();
    GameObject* slime = Resources::Load<GameObject>("Prefabs/Slime");
    ASSERT_NE(slime, nullptr);
    // Loading the same path again returns the same template and not a second copy.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Slime"), slime);
    EXPECT_TRUE(slime->isPrefabAsset());
    EXPECT_FALSE(slime->activeInHierarchy());
    EXPECT_TRUE(Calls().Take().empty());  // templates never run

    Probe& root = ProbeOf(*slime);
    EXPECT_FLOAT_EQ(root.speed, 4.5f);
    EXPECT_EQ(root.label, "슬라임");
    EXPECT_TRUE(root.flag);
    EXPECT_EQ(root.offset, Vector3(0, 1, 0));
    EXPECT_EQ(root.list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(slime->layer(), 9);
    EXPECT_EQ(slime->tag(), "Player");
    EXPECT_EQ(slime->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_NEAR(slime->transform().localEulerAngles().y, 90, 1e-3);

    GameObject& body = Child(*slime, "Body");
    // References inside the prefab lead to objects of this same template, both down to a child and
    // back up to the root.
    EXPECT_EQ(root.other.get(), &Child(*slime, "Body/Mouth"));
    EXPECT_EQ(root.target.get(), &ProbeOf(body));
    EXPECT_EQ(ProbeOf(body).target.get(), &root);
    // This one leads out of the prefab, to the template of another one.
    EXPECT_EQ(ProbeOf(body).other.get(), Resources::Load<GameObject>("Prefabs/Pebble"));
    EXPECT_TRUE(errors().empty());
}

TEST_F(PrefabTest, InstantiatePointsInternalReferencesAtTheCloneAndKeepsExternalOnes) {
    rt();
    GameObject* slime = Resources::Load<GameObject>("Prefabs/Slime");
    GameObject* clone = Object::Instantiate(*slime);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Slime(Clone)");
    EXPECT_TRUE(clone->activeInHierarchy());
    // Each object gets Awake and OnEnable before its child does. The template logged nothing when
    // it was loaded, so these entries come from the clone.
    EXPECT_EQ(Calls().Take(), (std::vector<std::string>{"Slime(Clone):Awake", "Slime(Clone):OnEnable", "Body:Awake",
                                                         "Body:OnEnable"}));
    Probe& root = ProbeOf(*clone);
    EXPECT_EQ(root.other.get(), &Child(*clone, "Body/Mouth"));
    EXPECT_FALSE(Child(*clone, "Body/Mouth").activeSelf());
    EXPECT_EQ(root.target.get(), &ProbeOf(Child(*clone, "Body")));
    EXPECT_EQ(ProbeOf(Child(*clone, "Body")).other.get(), Resources::Load<GameObject>("Prefabs/Pebble"));
    EXPECT_EQ(root.label, "슬라임");
    EXPECT_EQ(clone->transform().position(), Vector3(1, 2, 3));

    // Changes the clone and then shows that the template kept its own value.
    root.speed = 9;
    EXPECT_FLOAT_EQ(ProbeOf(*slime).speed, 4.5f);

    // A clone of a live object keeps references that point outside the cloned tree.
    Probe& body = ProbeOf(Child(*clone, "Body"));
    // Only Body is copied, so the root lies outside the copied tree and the copy still targets the
    // original root.
    GameObject* bodyCopy = Object::Instantiate(body.gameObject());
    EXPECT_EQ(ProbeOf(*bodyCopy).target.get(), &root);
    // Given a component, Instantiate copies its whole object and returns the matching component.
    // The value 9 shows that the live clone was copied and not the prefab.
    Probe* typed = Object::Instantiate(root);
    EXPECT_FLOAT_EQ(typed->speed, 9);
}

TEST_F(PrefabTest, BadPartsAreLoggedWithFileAndPlaceAndTheRestIsBuilt) {
    rt();
    GameObject* faulty = Resources::Load<GameObject>("Prefabs/Faulty");
    ASSERT_NE(faulty, nullptr);
    const std::vector<std::string> expected = {
        "Faulty.json: layer: expected a layer index 0-31 or a layer name of the project",
        "Faulty.json: components[0]: unknown component type 'Nonexistent'",
        "Faulty.json: components[1](Probe).speed: expected a number, got a string",
        "Faulty.json: components[1](Probe).other: prefab '@Prefabs/Missing' does not exist or cannot be loaded",
        "Faulty.json: components[1](Probe).list[1]: expected an integer, got a string",
        "Faulty.json: components[1](Probe).target: reference 'Nowhere' names no object",
    };
    // The count has to match first, since the loop below indexes errors() by the expected list.
    ASSERT_EQ(errors().size(), expected.size());
    // The entries are searched for as parts of the messages but in a fixed order, the order in
    // which loading reports them.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(errors()[i].find(expected[i]), std::string::npos) << errors()[i];
    Probe& probe = ProbeOf(*faulty);
    EXPECT_EQ(probe.label, "kept");
    EXPECT_FLOAT_EQ(probe.speed, 1);
    // The element that could not be read keeps its place as 0, so the ones after it do not shift.
    EXPECT_EQ(probe.list, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(ProbeOf(Child(*faulty, "Fine")).label, "fine");
}

TEST_F(PrefabTest, MalformedOrMissingFilesGiveNothing) {
    rt();
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Truncated"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Truncated"), nullptr);
    ASSERT_EQ(errors().size(), 1u);  // logged once, not on every load
    EXPECT_NE(errors()[0].find("Truncated.json"), std::string::npos);
    // A file that does not exist gives null without an error, unlike one that exists but cannot be
    // parsed. The path with ".." below is also refused silently, as the unchanged count shows.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("../content/Prefabs/Pebble"), nullptr);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(PrefabTest, SettingsAssetsReadEveryFieldKind) {
    rt();
    Tuning* t = Resources::Load<Tuning>("Settings/Tuning");
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->speed, 7.5f);
    EXPECT_EQ(t->nameText, "튜닝");
    EXPECT_EQ(t->mode, Mode::Fast);
    // Layers 8 and 9 as bits: 256 + 512 = 768.
    EXPECT_EQ(t->mask.value(), (1 << 8) | (1 << 9));
    EXPECT_EQ(t->prefab.get(), Resources::Load<GameObject>("Prefabs/Pebble"));
    EXPECT_FLOAT_EQ(t->curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(t->curve.Evaluate(1), 1);
    // Past the value at 1 the curve holds it and does not go on rising.
    EXPECT_FLOAT_EQ(t->curve.Evaluate(2), 1);
    EXPECT_GT(t->curve.Evaluate(0.25f), 0.25f);  // the steep first tangent
    ASSERT_EQ(t->steps.size(), 2u);
    EXPECT_EQ(t->steps[1].level, 2);
    EXPECT_FLOAT_EQ(t->steps[1].scale, 1.5f);
    EXPECT_FLOAT_EQ(t->steps[0].scale, 1);  // a member left out keeps its default
    EXPECT_NEAR(t->tint.r, 1, 1e-6);
    EXPECT_NEAR(t->tint.g, 0x80 / 255.f, 1e-6);
    EXPECT_EQ(t->triple, (std::array<int, 3>{4, 5, 6}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(PrefabTest, WriterProducesWhatTheReaderReads) {
    rt();
    GameObject* clone = Object::Instantiate(*Resources::Load<GameObject>("Prefabs/Slime"));
    nlohmann::json out = nlohmann::json::object();
    // The second argument is the root against which references are written as relative paths.
    JsonWriter writer(out, clone);
    ProbeOf(*clone).Serialize(writer);
    // A reference to an object is written as its path and one to a component as path, # and type.
    // In the second half below, "#Probe" has an empty path because it means the root, and "@"
    // marks a prefab outside the tree.
    EXPECT_EQ(out["other"], "Body/Mouth");
    EXPECT_EQ(out["target"], "Body#Probe");
    EXPECT_EQ(out["label"], "슬라임");
    nlohmann::json bodyOut = nlohmann::json::object();
    JsonWriter bodyWriter(bodyOut, clone);
    ProbeOf(Child(*clone, "Body")).Serialize(bodyWriter);
    EXPECT_EQ(bodyOut["other"], "@Prefabs/Pebble");
    EXPECT_EQ(bodyOut["target"], "#Probe");
}

TEST_F(PrefabTest, SceneLoadHappensAtFrameEndAndKeepsOnlySurvivors) {
    rt();
    ASSERT_TRUE(rt().LoadFirstScene());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(ProbeOf(*keeper).other.get(), GameObject::Find("Thing"));
    // A Ref can be tested after its object is gone, which a plain pointer cannot; it reads as
    // false once the scene change has destroyed World.
    Ref<GameObject> world(GameObject::Find("World"));
    Object::DontDestroyOnLoad(keeper);

    // The load is only requested here. The old scene stays active until the frame has run, so code
    // later in the same frame still sees its objects.
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_FALSE(world);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Arrival"), nullptr);
    // Keeper survived, but Thing belonged to the old scene.
    EXPECT_FALSE(ProbeOf(*keeper).other);  // its target died with the old scene

    // An unknown name and an index out of range each log an error at the call, without waiting for
    // a frame.
    SceneManager::LoadScene("Nope");
    SceneManager::LoadScene(7);
    EXPECT_EQ(errors().size(), 2u);
    // Index 0 is the first scene. Arrival belonged to Second and is gone after the change.
    SceneManager::LoadScene(0);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(GameObject::Find("Arrival"), nullptr);
}

TEST_F(PrefabTest, AMalformedSceneLoadsEmptyWithAnError) {
    rt();
    SceneManager::LoadScene("Broken");
    Frames(1);
    // The scene change still goes through, so the active scene carries the requested name but has
    // no root objects.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0u);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Broken.json"), std::string::npos);
}
