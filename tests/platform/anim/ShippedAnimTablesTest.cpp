// The game's own tables: every one loads, every value a character's controller writes
// picks the clip meant for it, and the archer's draw readies and looses once per shot.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/anim/AnimTableLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/core/TypeInfo.h"

namespace {

// Checks the game's own tables against what its characters ask of them, with the library pointed
// at the real assets folder relative to the working directory. One test has the library check its
// tables as a whole. Another picks states directly from parameter values, without an animator, and
// the last plays the soldier's table on a bare character and collects the calls its events make.
class ShippedAnimTablesTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        AnimTableLibrary::SetAssetsFolder("assets");
    }
};

TEST_F(ShippedAnimTablesTest, EveryTableLoads)
{
    // CheckAll returns its complaints as text, so comparing with an empty list shows them in the
    // failure output.
    EXPECT_EQ(AnimTableLibrary::CheckAll(), std::vector<std::string> {});
}

TEST_F(ShippedAnimTablesTest, ControllerValuesPickTheirClips)
{
    struct Case {
        const char* table;
        const char* parameter;
        int value;
        const char* clip;
    };
    const Case cases[] = {
        {"soldier", "OpponentController", 0, "LookHereThere"},
        {"soldier", "OpponentController", 1, "Walk"},
        {"soldier", "OpponentController", 2, "Run"},
        {"soldier", "OpponentController", 3, "SwordFighting"},
        {"soldier", "OpponentController", 4, "SwordSwingRight"},
        {"soldier", "OpponentController", 5, "Hit"},
        {"soldier", "OpponentController", 6, "Talking"},
        {"soldier", "OpponentController", 7, "StandingFree"},
        {"soldier", "OpponentController", 8, "LookingAround"},
        {"soldier", "OpponentController", 9, "CombateMode"},
        {"soldier", "OpponentController", 10, "IdleArrowFiring"},
        {"soldier", "OpponentController", 11, "WalkArrowFiring"},
        {"soldier", "OpponentController", 13, "Death"},
        {"deer", "Response", 1, "Graze"},
        {"deer", "Response", 2, "Walk"},
        {"deer", "Response", 3, "Run"},
        {"deer", "Response", 5, "Hit"},
        {"deer", "Response", 6, "Death"},
        {"villager", "Villager", 1, "Idle"},
        {"villager", "Villager", 2, "Talk"},
        {"villager", "Villager", 3, "Salute"},
        {"villager", "Villager", 4, "Walk"},
        {"villager", "Villager", 5, "Run"},
        {"villager", "Villager", 6, "Hit"},
        {"villager", "Villager", 7, "Die"},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const AnimTable> table = AnimTableLibrary::Find(c.table, "test");
        // Asserted rather than expected, since the table is dereferenced just below.
        ASSERT_TRUE(table) << c.table;
        AnimParameters values;
        // The table's own parameters are declared before one is set. Values are passed as floats
        // whatever their kind, and integers this small convert exactly.
        values.Declare(table->parameters);
        values.Set(c.parameter, AnimParameterKind::Int, static_cast<float>(c.value));
        // Two lookups: PickState gives an index into the states, and the chosen state holds an
        // index into the clips, where the name is.
        const AnimState& state = table->states[static_cast<size_t>(table->PickState(values))];
        EXPECT_EQ(table->clips[static_cast<size_t>(state.clip)].name, c.clip) << c.table << " " << c.value;
    }
}

// Receives the soldier's bow events and keeps only their strings, in the order they arrive.
class Archer : public Component {
public:
    std::vector<std::string> shots;
    void FireArrowFunc(const std::string& what) { shots.push_back(what); }
};

// The event finds its method by this registered name; without it the calls would not reach the
// archer and shots would stay empty.
const TypeRegistration<Archer> registration(
    "AnimTestArcher", [](TypeBuilder<Archer>& t) { t.Method("FireArrowFunc", &Archer::FireArrowFunc); });

TEST_F(ShippedAnimTablesTest, ArcherReadiesAndLoosesOncePerDraw)
{
    GameObject* soldier = GameObject::Create("Archer Man");
    for (const char* part : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR", "Bow"})
        GameObject::Create(part, soldier);
    auto* animator = soldier->AddComponent<Animator>();
    auto* archer = soldier->AddComponent<Archer>();
    animator->controller = "soldier";
    animator->SetInteger("OpponentController", 10);
    // Two whole draws at a poor frame rate.
    RunFor(3.9f, 1.0f / 15.0f);
    EXPECT_EQ(
        archer->shots, (std::vector<std::string> {"ReadyAnArrow", "FireArrow", "ReadyAnArrow", "FireArrow"}));
}

}  // namespace
