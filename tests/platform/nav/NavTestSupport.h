// A clean engine whose agents walk on plain test ground, and the smallest walking character.
#pragma once
#include "EngineFixture.h"
#include "platform/nav/FlatNavSurface.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"

class NavFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        NavSurface::SetCurrent(&ground);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        NavSurface::SetCurrent(nullptr);
    }

    // A character that reaches full pace at once, so distances are easy to reckon.
    static NavMeshAgent* MakeAgent(Vector3 at, float speed = 4.0f)
    {
        GameObject* character = GameObject::Create("Character");
        character->transform()->SetPosition(at);
        auto* agent = character->AddComponent<NavMeshAgent>();
        agent->speed = speed;
        agent->acceleration = 1000.0f;
        agent->angularSpeed = 3600.0f;
        return agent;
    }

    static WaypointPath* MakePath(std::vector<Vector3> points, Vector3 at = {})
    {
        GameObject* object = GameObject::Create("Path");
        object->transform()->SetPosition(at);
        auto* path = object->AddComponent<WaypointPath>();
        path->points = std::move(points);
        return path;
    }

    static float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    FlatNavSurface ground;
};
