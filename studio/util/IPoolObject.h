// IPoolObject: implemented by pooled objects that want to know when the pool hands them out,
// takes them back or gets rid of them. Each notification follows the pool's own hook.
#pragma once

namespace Quillfern::Util {

class IPoolBase;

class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // The pool that generated the object; nullptr once it has been terminated.
    virtual IPoolBase* OwnPool() const = 0;
    virtual void SetOwnPool(IPoolBase* pool) = 0;

    virtual void OnGenerate() = 0;
    virtual void OnGet() = 0;
    virtual void OnReturn() = 0;
    virtual void OnTerminate() = 0;
};

}  // namespace Quillfern::Util
