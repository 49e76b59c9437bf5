// Shared by the physics tests: a clean engine with physics at its defaults, helpers that build
// the few objects a test needs, and a component that records the contact calls it receives.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// Names the other object of every call, so a test reads who met whom and how often.
class ContactRecorder : public Component {
public:
    std::vector<std::string> enters;
    std::vector<std::string> exits;
    std::vector<std::string> collisions;
    Collision lastCollision;
    Vector3 lastContactNormal;

    void OnTriggerEnter(Collider& other) override { enters.push_back(other.gameObject()->name); }
    void OnTriggerExit(Collider& other) override { exits.push_back(other.gameObject()->name); }
    void OnCollisionEnter(const Collision& collision) override
    {
        collisions.push_back(collision.gameObject->name);
        lastCollision = collision;
        if (!collision.contacts.empty()) lastContactNormal = collision.contacts.front().normal;
    }
};

class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Physics::Install();
        Physics::RestoreDefaults();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Physics::RestoreDefaults();
    }

    static GameObject* Box(
        const std::string& name, Vector3 position, Vector3 size = Vector3::one(), bool trigger = false)
    {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return object;
    }

    static Rigidbody* Body(GameObject* object, bool kinematic = false)
    {
        auto* body = object->AddComponent<Rigidbody>();
        body->isKinematic = kinematic;
        return body;
    }

    static float Y(const GameObject* object) { return object->transform()->position().y; }
};
