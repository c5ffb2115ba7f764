/*
 * Loads assets through a cache that puts a base path before each requested path, then removes them
 * again. The cache keys by the path as requested, not by the joined one. Plain assets are unloaded
 * when they leave the cache, whereas prefabs stay loaded; weak references held by the tests show
 * which of the two happened.
 */
#include "studio/util/CachedAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "tests/support/RuntimeFixture.h"

namespace Quillfern::Util {
namespace {

// A minimal component for the prefab cases; its label shows that the serialized data was really
// read.
class Marker : public Engine::Component {
public:
    std::string label;
    template <class A>
    void Serialize(A& a) {
        a.Field("label", label);
    }
};

class CachedAssetTest : public RuntimeFixture {
protected:
    // The type and the content folder are set up before rt() starts the engine, so that the Marker
    // prefab can be loaded.
    void SetUp() override {
        Register<Marker>("Marker");
        UseContent(SLIME_SOURCE_DIR "/tests/studio/util/content");
        rt();
    }
};

TEST_F(CachedAssetTest, LoadsBelowThePathBaseOnceAndKeysByThePathGiven) {
    struct Case {
        const char* pathBase;
        const char* path;
        const char* text;
    };
    // The bases lead to text/greeting, text/greeting and text/farewell: an empty base adds
    // nothing, and a trailing slash is accepted.
    for (const Case& c : {Case{"", "text/greeting", "hello"}, Case{"text", "greeting", "hello"},
                          Case{"text/", "farewell", "goodbye"}}) {
        CachedAsset<Engine::TextAsset> cache(c.pathBase);

        Engine::TextAsset* asset = cache.Get(c.path);

        ASSERT_NE(asset, nullptr) << c.pathBase << " + " << c.path;
        EXPECT_EQ(asset->text(), c.text);
        // Looked up by the short path, without the base.
        EXPECT_TRUE(cache.IsCached(c.path));
        // A second Get returns the same object.
        EXPECT_EQ(cache.Get(c.path), asset);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(CachedAssetTest, EmptyAndMissingPathsAreLoggedAndNotCached) {
    CachedAsset<Engine::TextAsset> cache("text");

    EXPECT_EQ(cache.Get(""), nullptr);
    // The failed load is not remembered, so the path doesn't count as cached.
    EXPECT_EQ(cache.Get("nothing"), nullptr);

    EXPECT_FALSE(cache.IsCached("nothing"));
    // The empty path is reported without a path, the missing one with its base joined on, which
    // shows where the asset was looked for.
    EXPECT_EQ(errors(), (std::vector<std::string>{"Get : 가 Empty 입니다.",
                                                  "Get : text/nothing는 존재하지 않는 Asset 입니다."}));
}

TEST_F(CachedAssetTest, CachingLoadsEveryPathOfAList) {
    CachedAsset<Engine::TextAsset> cache("text");
    const std::vector<std::string> paths{"greeting", "farewell"};

    // A null list is logged and otherwise ignored; the next call works as usual.
    cache.Caching(nullptr);
    cache.Caching(&paths);

    EXPECT_TRUE(cache.IsCached("greeting"));
    EXPECT_TRUE(cache.IsCached("farewell"));
    EXPECT_EQ(errors(), (std::vector<std::string>{"Caching : paths가 null 입니다."}));
}

TEST_F(CachedAssetTest, RemoveUnloadsPlainAssetsButNotPrefabs) {
    CachedAsset<Engine::TextAsset> texts("text");
    CachedAsset<Marker> markers("Prefabs");
    // References rather than raw pointers, because they turn false once their asset is unloaded,
    // while a raw pointer would dangle.
    const Engine::Ref<Engine::TextAsset> text = texts.Get("greeting");
    const Engine::Ref<Marker> marker = markers.Get("Marker_1");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->label, "marker one");

    EXPECT_TRUE(texts.Remove("greeting"));
    EXPECT_TRUE(markers.Remove("Marker_1"));

    EXPECT_FALSE(text) << "unloaded";
    EXPECT_TRUE(marker) << "prefabs stay loaded";
    EXPECT_FALSE(texts.IsCached("greeting"));
    EXPECT_FALSE(markers.IsCached("Marker_1"));
    // Removing a path that is no longer cached returns false silently; just the empty path below
    // adds a warning.
    EXPECT_FALSE(texts.Remove("greeting"));
    EXPECT_FALSE(texts.Remove(""));
    EXPECT_EQ(warnings(), (std::vector<std::string>{"Remove : path가 Empty 입니다."}));
}

TEST_F(CachedAssetTest, ClearUnloadsPlainAssetsButNotPrefabs) {
    CachedAsset<Engine::TextAsset> texts("text");
    CachedAsset<Marker> markers("Prefabs");
    const Engine::Ref<Engine::TextAsset> greeting = texts.Get("greeting");
    const Engine::Ref<Engine::TextAsset> farewell = texts.Get("farewell");
    const Engine::Ref<Marker> marker = markers.Get("Marker_1");

    // Clear treats each entry as Remove does: texts are unloaded, the prefab survives, and neither
    // cache keeps a key.
    texts.Clear();
    markers.Clear();

    EXPECT_FALSE(greeting);
    EXPECT_FALSE(farewell);
    EXPECT_TRUE(marker);
    EXPECT_FALSE(texts.IsCached("greeting"));
    EXPECT_FALSE(markers.IsCached("Marker_1"));
    // The cache stays usable: the next Get loads the text afresh.
    EXPECT_EQ(texts.Get("greeting")->text(), "hello") << "loads again after a clear";
}

}  // namespace
}  // namespace Quillfern::Util
