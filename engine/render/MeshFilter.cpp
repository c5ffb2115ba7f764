/*
 * Maps the stored mesh name to a built-in shape, with Cube for names that do not parse.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

PrimitiveType MeshFilter::primitive() const {
    PrimitiveType type = PrimitiveType::Cube;
    return Parse(_mesh, type) ? type : PrimitiveType::Cube;
}

}  // namespace Engine
