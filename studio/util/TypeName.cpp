/*
 * Demangles a type's name through the C++ ABI and cuts off its namespaces, falling back to the raw
 * name when demangling fails.
 */
#include "studio/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Quillfern::Util {

std::string TypeName::Of(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // The last "::" outside template arguments ends the namespaces.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // In "A::B<C::D>" the second "::" lies at depth 1 and is skipped, leaving "B<C::D>".
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Quillfern::Util
