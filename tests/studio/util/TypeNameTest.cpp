/*
 * Checks that a type's name loses its own namespaces, an unnamed one included, while those written
 * inside template arguments stay.
 */
#include "studio/util/TypeName.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "studio/util/PrefabLoader.h"

namespace Quillfern::Util {
namespace {

struct Local {};

TEST(TypeNameTest, DropsNamespacesButNotTemplateArguments) {
    EXPECT_EQ(TypeName::Of<PrefabLoader>(), "PrefabLoader");
    EXPECT_EQ(TypeName::Of<Local>(), "Local");
    EXPECT_EQ(TypeName::Of<int>(), "int");
    EXPECT_EQ(TypeName::Of<Engine::Ref<Engine::GameObject>>(), "Ref<Engine::GameObject>");
}

}  // namespace
}  // namespace Quillfern::Util
