// ObjectPool<T>: a PoolBase of scene components, cloned from a template component.
//
//   ObjectPool<Bullet> bullets(prefab, &transform(), 8);
//   Engine::Ref<Bullet> bullet = bullets.Get(true);
//   bullet->gameObject().SetActive(true);
//
// Clones keep the template's name (no "(Clone)"), so pooled objects read like the original in
// the hierarchy. A returned item's object is switched off while InactiveObject() holds (the
// default); the caller switches it on after Get. Terminating an item destroys its object.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "studio/util/PoolBase.h"

namespace Quillfern::Util {

// Final: the pool fills itself in its constructor, before a subclass's hooks could take part.
template <class T>
class ObjectPool final : public PoolBase<Engine::Ref<T>> {
    static_assert(std::is_base_of_v<Engine::Component, T>, "ObjectPool pools components");
    using Base = PoolBase<Engine::Ref<T>>;

public:
    using Initializer = std::function<void(T& clone)>;

    ObjectPool(Engine::Ref<T> origin, typename Base::Generator generator, int capacity)
        : Base(std::move(origin), std::move(generator), &DestroyObject) {
        this->Fill(capacity);
    }

    // Clones are made under `parent`, or as scene roots without one.
    ObjectPool(Engine::Ref<T> origin, Engine::Transform* parent, int capacity)
        : ObjectPool(std::move(origin), parent, Initializer{}, capacity) {}

    // The initializer sees each clone once, right after it is made.
    ObjectPool(Engine::Ref<T> origin, Engine::Transform* parent, Initializer initializer, int capacity)
        : ObjectPool(std::move(origin), CloneUnder(parent, std::move(initializer)), capacity) {}

    bool InactiveObject() const { return _inactiveObject; }
    void SetInactiveObject(bool inactiveObject) { _inactiveObject = inactiveObject; }

protected:
    void OnReturn(const Engine::Ref<T>& item) override {
        if (_inactiveObject && item) item->gameObject().SetActive(false);
    }

private:
    static typename Base::Generator CloneUnder(Engine::Transform* parent, Initializer initializer) {
        return [parentRef = Engine::Ref<Engine::Transform>(parent),
                initializer = std::move(initializer)](const Engine::Ref<T>& origin) -> Engine::Ref<T> {
            if (!origin) return {};
            T* clone = Engine::Object::Instantiate<T>(*origin, parentRef.get());
            if (!clone) return {};
            clone->SetName(origin->name());
            if (initializer) initializer(*clone);
            return Engine::Ref<T>(clone);
        };
    }

    static void DestroyObject(const Engine::Ref<T>& item) {
        if (item) Engine::Object::Destroy(&item->gameObject());
    }

    bool _inactiveObject = true;
};

}  // namespace Quillfern::Util
