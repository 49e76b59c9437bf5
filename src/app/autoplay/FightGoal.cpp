#include "app/autoplay/FightGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "combat/CharacterDamage.h"
#include "platform/core/Debug.h"

using namespace WorldQueries;

std::vector<CharacterDamage*> FightGoal::Candidates(const BotContext& bot)
{
    std::vector<CharacterDamage*> found;
    if (word == GoalWord::Kill) {
        for (GameObject* named : FindAllNamed(name))
            if (CharacterDamage* character = named->GetComponent<CharacterDamage>();
                character && Alive(*character))
                found.push_back(character);
        return found;
    }
    if (word == GoalWord::Clear && within > 0.0f) {
        for (const Ref<CharacterDamage>& foe : listed)
            if (foe && Alive(*foe)) found.push_back(foe.get());
        return found;
    }
    const CharacterKind wanted = word == GoalWord::Hunt ? CharacterKind::Deer : CharacterKind::Opponent;
    for (CharacterDamage* character : Characters())
        if (KindOf(*character) == wanted && Alive(*character)) found.push_back(character);
    return found;
}

CharacterDamage* FightGoal::Pick(const BotContext& bot)
{
    CharacterDamage* nearest = nullptr;
    CharacterDamage* nearestLeft = nullptr;
    float best = 0.0f, bestLeft = 0.0f;
    for (CharacterDamage* foe : Candidates(bot)) {
        const float distance = Vector3::Distance(bot.view.Position(), foe->transform()->position());
        if (watch.LeftAlone(*foe)) {
            if (!nearestLeft || distance < bestLeft) nearestLeft = foe, bestLeft = distance;
            continue;
        }
        if (!nearest || distance < best) nearest = foe, best = distance;
    }
    // Only foes left alone remain: try them again rather than stand idle.
    return nearest ? nearest : nearestLeft;
}

bool FightGoal::Tick(BotContext& bot)
{
    if (!started) {
        started = true;
        if (word == GoalWord::Clear && within > 0.0f)
            for (CharacterDamage* character : Characters())
                if (KindOf(*character) == CharacterKind::Opponent && Alive(*character)
                    && Vector3::Distance(bot.view.Position(), character->transform()->position()) <= within)
                    listed.emplace_back(character);
    }
    CharacterDamage* foe = Pick(bot);
    if (!foe) {
        // A named character not there yet may still come (it may be switched on later); once
        // seen, or seen dead before this goal began, its being gone means it is dead.
        if (word != GoalWord::Kill || seen || bot.fallen.count(name) > 0) return true;
        if (!warned) Debug::LogWarning("Autoplay: no living character named '" + name + "' yet");
        warned = true;
        return false;
    }
    seen = true;
    if (watch.GivingUp(*foe)) return false;
    // Blades do not hurt deer or villagers; only opponents are fought with both weapons.
    const Weapons weapons = KindOf(*foe) == CharacterKind::Opponent ? Weapons::Either : Weapons::BowOnly;
    bot.combat.Fight(bot.view, bot.hands, bot.legs, *foe->gameObject(), weapons);
    return false;
}
