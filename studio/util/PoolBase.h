// PoolBase<T>: a capacity-bounded pool of reusable items made from one template (Origin).
//
// Items are handles: Engine::Ref<U> for engine objects (an item whose object was destroyed reads
// as empty and is terminated instead of reused) or std::shared_ptr<U> for plain objects. Items
// whose object implements IPoolObject are told about every event after the pool's own hook.
//
// Derived pools finish their constructor with Fill(capacity): run from this constructor, the
// generate and return events of the first items would not reach the derived hooks yet.
//
// Failures of the generator, the terminator and the items' notifications are logged and never
// leave a half-registered item behind; a missing generator or terminator and a negative
// capacity are programming errors and throw.
#pragma once

#include <algorithm>
#include <any>
#include <climits>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "studio/util/IPoolBase.h"
#include "studio/util/IPoolObject.h"

namespace Quillfern::Util {

template <class T>
class PoolBase : public IPoolBase {
    static_assert(requires(const T& item) { item.get(); }, "pool items are Engine::Ref<U> or std::shared_ptr<U>");

public:
    using Element = std::remove_reference_t<decltype(*std::declval<const T&>())>;
    using Generator = std::function<T(const T& origin)>;
    using Terminator = std::function<void(const T& item)>;

    static constexpr int Limit = 2147483591;

    ~PoolBase() override = default;
    // Items point back at their pool.
    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;

    int Capacity() const { return _capacity; }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int ActiveCount() const { return static_cast<int>(actives.size()); }
    int InactiveCount() const { return static_cast<int>(inactives.size()); }
    int AvailableCount() const { return _capacity - ActiveCount(); }
    int EmptyCount() const { return _capacity - Count(); }

    // The most recently returned item, else a new one; an empty handle when the pool is full
    // (and may not grow) or the generator fails.
    T Get(bool increaseCapacity) {
        if (!inactives.empty()) {
            T item = std::move(inactives.back());
            inactives.pop_back();
            actives.insert(item);
            GetEvent(item);
            return item;
        }
        if (increaseCapacity && EmptyCount() <= 0) Resize(Grown(1), false);
        if (EmptyCount() <= 0) return T{};
        T item{};
        if (!TryGenerate(item)) return T{};
        actives.insert(item);
        GetEvent(item);
        return item;
    }

    // Items that are not handed out (already returned, or never from this pool) are ignored.
    void Return(const T& item) {
        if (IsNone(item) || !actives.contains(item)) return;
        const T kept = item;
        actives.erase(kept);
        ReturnEvent(kept);
        if (Usable(kept))
            inactives.push_back(kept);
        else
            TerminateEvent(kept);
    }

    void ReturnAll() {
        for (const T& item : CloneActives()) ReturnEvent(item);
        inactives.insert(inactives.end(), actives.begin(), actives.end());
        actives.clear();
    }

    void Terminate(const T& item) {
        const T kept = item;
        if (actives.contains(kept)) {
            ReturnEvent(kept);
            actives.erase(kept);
        } else {
            auto found = std::find(inactives.begin(), inactives.end(), kept);
            if (found == inactives.end()) return;
            inactives.erase(found);
        }
        TerminateEvent(kept);
    }

    virtual void Resize(int capacity, bool trimExcess) {
        if (capacity < 0) throw std::out_of_range("capacity");
        if (capacity == _capacity) return;
        if (capacity > Limit) {
            Engine::Debug::LogError("Resize : capacity greater than Limit(" + std::to_string(capacity) + "/" +
                                    std::to_string(Limit) + ")");
            return;
        }
        if (capacity < ActiveCount()) return;
        const bool shrinking = capacity < _capacity;
        _capacity = capacity;
        while (shrinking && Count() > _capacity && !inactives.empty()) {
            T item = std::move(inactives.back());
            inactives.pop_back();
            TerminateEvent(item);
        }
        if (trimExcess) TrimExcess();
    }

    virtual void Clear(bool trimExcess) {
        const std::vector<T> handedOut = CloneActives();
        const std::vector<T> waiting = CloneInactives();
        for (const T& item : handedOut) {
            ReturnEvent(item);
            TerminateEvent(item);
        }
        for (const T& item : waiting) TerminateEvent(item);
        actives.clear();
        inactives.clear();
        if (trimExcess) TrimExcess();
    }

    // Generates `count` items ready for Get, growing the capacity for them when allowed; nothing
    // at all when they do not fit.
    void Prepare(int count, bool increaseCapacity) {
        if (count <= 0) return;
        if (increaseCapacity && EmptyCount() < count) Resize(Grown(count), false);
        if (EmptyCount() < count) return;
        inactives.reserve(static_cast<size_t>(OptimalCapacity(InactiveCount() + count)));
        for (int i = 0; i < count; ++i) {
            T item{};
            if (!TryGenerate(item)) continue;
            ReturnEvent(item);
            inactives.push_back(std::move(item));
        }
    }

    bool Contains(const T& item) const {
        return actives.contains(item) || std::find(inactives.begin(), inactives.end(), item) != inactives.end();
    }

    const std::unordered_set<T>& GetActives() const { return actives; }
    const std::vector<T>& GetInactives() const { return inactives; }
    std::vector<T> CloneActives() const { return {actives.begin(), actives.end()}; }
    std::vector<T> CloneInactives() const { return inactives; }

    void TrimExcess() {
        actives.rehash(0);
        std::vector<T> trimmed;
        trimmed.reserve(static_cast<size_t>(OptimalCapacity(InactiveCount())));
        trimmed.assign(std::make_move_iterator(inactives.begin()), std::make_move_iterator(inactives.end()));
        inactives.swap(trimmed);
    }

    // The reservation for `count` items: at least 4, else the next power of two, at most Limit.
    static int OptimalCapacity(int count) {
        if (count < 4) return 4;
        long long capacity = 4;
        while (capacity < count) capacity *= 2;
        return static_cast<int>(std::min<long long>(capacity, Limit));
    }

    bool Contains(const std::any& item) const override { return StoredItem(item).has_value(); }
    void Return(const std::any& item) override {
        if (auto stored = StoredItem(item)) Return(*stored);
    }
    void Terminate(const std::any& item) override {
        if (auto stored = StoredItem(item)) Terminate(*stored);
    }

protected:
    PoolBase(T origin, Generator generator, Terminator terminator)
        : Origin(std::move(origin)), generator(std::move(generator)), terminator(std::move(terminator)) {
        if (!this->generator) throw std::invalid_argument("PoolBase : generator is null");
        if (!this->terminator) throw std::invalid_argument("PoolBase : terminator is null");
    }

    void Fill(int capacity) {
        Resize(capacity, false);
        Prepare(capacity, true);
    }

    virtual void OnGenerate(const T& /*item*/) {}
    virtual void OnGet(const T& /*item*/) {}
    virtual void OnReturn(const T& /*item*/) {}
    virtual void OnTerminate(const T& /*item*/) {}

    std::unordered_set<T> actives;
    std::vector<T> inactives;
    T Origin;
    Generator generator;
    Terminator terminator;

private:
    static constexpr bool kEngineObject = requires(const T& item) { item.Handle(); };

    // An item that never named an object; a destroyed engine object is not none.
    static bool IsNone(const T& item) {
        if constexpr (kEngineObject)
            return item.Handle().index == 0;
        else
            return item == nullptr;
    }
    static bool Usable(const T& item) { return item.get() != nullptr; }

    static IPoolObject* PoolObjectOf(const T& item) {
        if constexpr (std::is_polymorphic_v<Element>)
            return dynamic_cast<IPoolObject*>(item.get());
        else
            return nullptr;
    }

    // The pool's own copy of the item the value names (for shared pointers the owning one).
    std::optional<T> StoredItem(const std::any& value) const {
        std::optional<T> key;
        if (const T* item = std::any_cast<T>(&value)) {
            key = *item;
        } else {
            Element* object = nullptr;
            if (Element* const* pointer = std::any_cast<Element*>(&value))
                object = *pointer;
            else if (IPoolObject* const* poolObject = std::any_cast<IPoolObject*>(&value))
                object = dynamic_cast<Element*>(*poolObject);
            if (!object) return std::nullopt;
            if constexpr (kEngineObject)
                key = T(object);
            else
                key = T(T{}, object);
        }
        if (auto found = actives.find(*key); found != actives.end()) return *found;
        if (auto found = std::find(inactives.begin(), inactives.end(), *key); found != inactives.end()) return *found;
        return std::nullopt;
    }

    int Grown(int count) const { return static_cast<int>(std::min<long long>(1LL * _capacity + count, INT_MAX)); }

    bool TryGenerate(T& result) {
        std::optional<T> item;
        try {
            item = generator(Origin);
            if (IsNone(*item)) return false;
            if (!Usable(*item)) {
                TerminateEvent(*item);
                return false;
            }
            GenerateEvent(*item);
            result = std::move(*item);
            return true;
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
            if (item && !IsNone(*item)) TerminateEvent(*item);
            return false;
        }
    }

    // Each item notification looks the object up again: the pool's hook may have destroyed it.
    void GenerateEvent(const T& item) {
        if (IPoolObject* object = PoolObjectOf(item)) object->SetOwnPool(this);
        OnGenerate(item);
        if (IPoolObject* object = PoolObjectOf(item)) object->OnGenerate();
    }
    void GetEvent(const T& item) {
        OnGet(item);
        if (IPoolObject* object = PoolObjectOf(item)) object->OnGet();
    }
    void ReturnEvent(const T& item) {
        OnReturn(item);
        if (IPoolObject* object = PoolObjectOf(item)) object->OnReturn();
    }
    void TerminateEvent(const T& item) {
        OnTerminate(item);
        if (IPoolObject* object = PoolObjectOf(item)) {
            try {
                object->OnTerminate();
            } catch (const std::exception& e) {
                Engine::Debug::LogException(e);
            }
        }
        if (IPoolObject* object = PoolObjectOf(item)) object->SetOwnPool(nullptr);
        try {
            terminator(item);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }

    int _capacity = 0;
};

}  // namespace Quillfern::Util
