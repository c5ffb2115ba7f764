/*
 * Loads component templates by id from path formats registered for their type, and checks caching,
 * refused registrations and the logged failures. `LabelOf` fetches the loader anew on each call
 * and reads the label stored in the content, which shows the path a template came from, even after
 * the engine has been restarted.
 */
#include "studio/util/PrefabLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

class Marker : public Engine::Component {
public:
    std::string label;
    template <class A>
    void Serialize(A& a) {
        a.Field("label", label);
    }
};

// Given a path format in none of the accepted registrations, so asking for it reaches the
// missing-format error.
class Unlisted : public Engine::Component {};

class PrefabLoaderTest : public RuntimeFixture {
protected:
    void SetUp() override {
        Register<Marker>("Marker");
        UseContent(SLIME_SOURCE_DIR "/tests/studio/util/content");
        rt();
    }

    std::string LabelOf(int id) {
        Marker* marker = PrefabLoader::Instance().GetPrefab<Marker>(id);
        return marker ? marker->label : "<none>";
    }
};

TEST_F(PrefabLoaderTest, LoadsTemplatesByIdAndKeepsThemUntilCleared) {
    PrefabLoader& loader = PrefabLoader::Instance();
    loader.AddResourcePathes({typeid(Marker)}, {"Prefabs/Marker_{0}"});
    EXPECT_EQ(LabelOf(1), "marker one");
    EXPECT_EQ(LabelOf(2), "marker two");

    // Replaces the format for later loads, but id 1 is still answered from the cache. Clearing the
    // templates of this type makes the new format take effect.
    loader.AddResourcePathes({typeid(Marker)}, {"Prefabs/Other_{0}"});
    EXPECT_EQ(LabelOf(1), "marker one") << "cached under its id";
    loader.ClearAllPrefabs<Marker>();
    EXPECT_EQ(LabelOf(1), "other one");
    EXPECT_TRUE(errors().empty());
}

TEST_F(PrefabLoaderTest, MismatchedPathListsAreRefused) {
    PrefabLoader& loader = PrefabLoader::Instance();
    struct Case {
        std::vector<std::type_index> types;
        std::vector<std::string> formats;
    };
    // Refused are two empty lists, a format without a type, and two types sharing one format.
    for (const Case& c : {Case{{}, {}}, Case{{}, {"Prefabs/Marker_{0}"}},
                          Case{{typeid(Marker), typeid(Unlisted)}, {"Prefabs/Marker_{0}"}}})
        loader.AddResourcePathes(c.types, c.formats);

    // Compared before `LabelOf`, because asking for a type without a format adds an error of its
    // own.
    EXPECT_EQ(errors(), std::vector<std::string>(3, "[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다."));
    EXPECT_EQ(LabelOf(1), "<none>") << "nothing of a refused list is kept";
}

TEST_F(PrefabLoaderTest, MissingFormatsAndFailedLoadsAreLogged) {
    PrefabLoader& loader = PrefabLoader::Instance();
    // The id replaces both placeholders: 3 gives "Prefabs/3/Marker_3", which the second message
    // confirms.
    loader.AddResourcePathes({typeid(Marker)}, {"Prefabs/{0}/Marker_{0}"});

    EXPECT_EQ(loader.GetPrefab<Unlisted>(1), nullptr);
    EXPECT_EQ(loader.GetPrefab<Marker>(3), nullptr);

    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: Unlisted",
                            "[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: Marker,  path: Prefabs/3/Marker_3",
                        }));
}

TEST_F(PrefabLoaderTest, EachEngineInstanceHasItsOwnLoader) {
    PrefabLoader::Instance().AddResourcePathes({typeid(Marker)}, {"Prefabs/Marker_{0}"});
    ASSERT_EQ(LabelOf(1), "marker one");
    // Neither the format nor the cached template survives the restart, so id 1 is no longer found.
    Restart();
    rt();

    EXPECT_EQ(LabelOf(1), "<none>");
    EXPECT_EQ(errors().back(), "[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: Marker");
}

}  // namespace
}  // namespace Quillfern::Util
