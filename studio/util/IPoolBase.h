// IPoolBase: a pool seen without its item type, as a pooled item knows its pool.
//
// An item is passed as std::any holding the pool's item type, a pointer to the item's object or
// the item's IPoolObject pointer, so an item can hand itself back:
//   OwnPool()->Return(static_cast<IPoolObject*>(this));
// Anything else is not an item of the pool: Contains is false, Return and Terminate ignore it.
#pragma once

#include <any>

namespace Quillfern::Util {

class IPoolBase {
public:
    virtual ~IPoolBase() = default;

    virtual bool Contains(const std::any& item) const = 0;
    virtual void Return(const std::any& item) = 0;
    virtual void Terminate(const std::any& item) = 0;
};

}  // namespace Quillfern::Util
