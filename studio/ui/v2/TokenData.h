// TokenData: a key naming a UI class: the key, the class and its namespace.
#pragma once

#include <string>

namespace Quillfern::UIv2 {

struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;

    template <class A>
    void Serialize(A& a) {
        a.Field("Key", Key);
        a.Field("ClassName", ClassName);
        a.Field("Namespace", Namespace);
    }
};

}  // namespace Quillfern::UIv2
