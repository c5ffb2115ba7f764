// PhysicsFixture: a fresh engine with helpers that build physics objects, and ContactProbe, a
// component that records every trigger and collision callback as "<object> <Callback> <other>".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/RuntimeFixture.h"

// Bridges engine callbacks to a test's log. Several probes can share one log, so the entries of
// different objects appear in the order their callbacks ran.
class ContactProbe : public Engine::Component {
public:
    // Not owned, so the vector must outlive the last callback. Null turns recording off, but react
    // still runs.
    std::vector<std::string>* log = nullptr;
    // Runs after an event is recorded, with the callback's name and the other collider.
    std::function<void(const std::string&, Engine::Collider&)> react;
    // Keeps its earlier value when a collision arrives with no contacts, while lastContactCount
    // drops to 0.
    Engine::Vector3 lastNormal;
    int lastContactCount = 0;

    void OnTriggerEnter(Engine::Collider& other) override { Record("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Record("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Record("TriggerExit", other); }
    void OnCollisionEnter(Engine::Collision& c) override { RecordCollision("CollisionEnter", c); }
    void OnCollisionStay(Engine::Collision& c) override { RecordCollision("CollisionStay", c); }
    void OnCollisionExit(Engine::Collision& c) override { RecordCollision("CollisionExit", c); }

private:
    // Logs before calling react, so anything react sets off that logs at once lands after this
    // entry.
    void Record(const std::string& what, Engine::Collider& other) {
        if (log) log->push_back(name() + " " + what + " " + other.name());
        if (react) react(what, other);
    }
    // Stores the contact data before Record, so react can already read the values of the current
    // collision.
    void RecordCollision(const std::string& what, Engine::Collision& c) {
        lastContactCount = c.contactCount();
        if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal();
        Record(what, *c.collider());
    }
};

class PhysicsFixture : public RuntimeFixture {
protected:
    enum class Body { None, Kinematic, Dynamic };

    // The engine goes first: tearing the scene down sends exits into the log.
    ~PhysicsFixture() override { Restart(); }

    // One fixed step per frame.
    void Steps(int count) { Frames(count, 0.02); }

    // The parent is given at creation and the position set afterwards, before a Rigidbody is
    // added, so the body component joins an object that is already in place.
    Engine::GameObject* Object(const char* name, const Engine::Vector3& position, Body body = Body::None,
                               Engine::Transform* parent = nullptr) {
        rt();
        Engine::GameObject* go = Engine::GameObject::Create(name, parent);
        go->transform().SetPosition(position);
        // None adds no Rigidbody, which leaves a collider on this object static unless a parent
        // has a body. Dynamic passes false here.
        if (body != Body::None) go->AddComponent<Engine::Rigidbody>()->SetIsKinematic(body == Body::Kinematic);
        return go;
    }
    // The body, if any, is added before the collider, and the radius and trigger flag are set
    // before the next step runs.
    Engine::SphereCollider* Sphere(const char* name, const Engine::Vector3& position, float radius,
                                   bool trigger = false, Body body = Body::None, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Object(name, position, body, parent);
        auto* sphere = go->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return sphere;
    }
    Engine::BoxCollider* Box(const char* name, const Engine::Vector3& position, const Engine::Vector3& size,
                             bool trigger = false, Body body = Body::None, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go = Object(name, position, body, parent);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // The probe gets the address of the fixture's own log, so each watched object writes to the
    // same list.
    ContactProbe* Watch(Engine::GameObject& go) {
        auto* probe = go.AddComponent<ContactProbe>();
        probe->log = &log;
        return probe;
    }
    ContactProbe* Watch(Engine::Component& c) { return Watch(c.gameObject()); }
    // Leaves the log empty, so the next call returns just the events recorded in between.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // Members of a derived class are destroyed before its base, so this vector would be gone by
    // the time the base fixture's destructor ran. The restart in the destructor body happens while
    // it still exists.
    std::vector<std::string> log;
};
