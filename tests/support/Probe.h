// Probe: a test component that records each lifecycle call as "<object>:<hook>" in the engine
// instance's CallLog, so tests can check the order of calls across objects and frames.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

struct CallLog {
    std::vector<std::string> calls;
    void Add(const std::string& who, const char* what) { calls.push_back(who + ":" + what); }
    // The calls recorded since the last Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

inline CallLog& Calls() { return Engine::Runtime::Current().Services().Get<CallLog>(); }

class Probe : public Engine::Component {
public:
    void Awake() override { Calls().Add(name(), "Awake"); }
    void OnEnable() override { Calls().Add(name(), "OnEnable"); }
    void Start() override { Calls().Add(name(), "Start"); }
    void FixedUpdate() override { Calls().Add(name(), "FixedUpdate"); }
    void Update() override { Calls().Add(name(), "Update"); }
    void LateUpdate() override { Calls().Add(name(), "LateUpdate"); }
    void OnDisable() override { Calls().Add(name(), "OnDisable"); }
    void OnDestroy() override { Calls().Add(name(), "OnDestroy"); }

    template <class A>
    void Serialize(A& a) {
        a.Field("speed", speed);
        a.Field("label", label);
        a.Field("flag", flag);
        a.Field("offset", offset);
        a.Field("other", other);
        a.Field("target", target);
        a.Field("list", list);
    }

    float speed = 1;
    std::string label;
    bool flag = false;
    Engine::Vector3 offset;
    Engine::Ref<Engine::GameObject> other;
    Engine::Ref<Probe> target;
    std::vector<int> list;
};
