// TypeName: the name a log line gives a C++ type: the class's own name, without its namespaces
// ("Quillfern::Util::PrefabLoader" reads "PrefabLoader"; template arguments keep theirs).
#pragma once

#include <string>
#include <typeinfo>

namespace Quillfern::Util {

class TypeName final {
public:
    TypeName() = delete;

    static std::string Of(const std::type_info& type);
    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace Quillfern::Util
