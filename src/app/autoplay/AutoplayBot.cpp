/*
 * Plays a mission by working through a list of goals, one frame at a time, from a hook that runs
 * before the world's frame. Frame refreshes the view, starts over when the mission object changes,
 * reads the goals once per mission and then lets Play choose between defending, gathering arrows
 * and the current goal. Those act through the shared context of view, hands, legs and combat, and
 * the hands are applied last. A goal list that cannot be read sets the fault, which stops the bot
 * for good and asks the application to quit.
 */
#include "app/autoplay/AutoplayBot.h"

#include "app/autoplay/AutoplayGoals.h"
#include "app/autoplay/WorldQueries.h"
#include "combat/CharacterDamage.h"
#include "mission/PlayMode.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"
#include "player/FPSPlayer.h"

namespace {

std::string Seconds(float time)
{
    // Rounding to whole tenths before splitting carries correctly: 9.96 becomes 100 tenths and
    // prints as "10.0 s", not "9.10 s".
    const int tenths = static_cast<int>(time * 10.0f + 0.5f);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

}  // namespace

std::shared_ptr<AutoplayBot> AutoplayBot::Install(World& world, std::vector<std::string> goals)
{
    auto bot = std::make_shared<AutoplayBot>();
    bot->given = std::move(goals);
    // The hook holds the bot weakly, so the caller must keep the returned pointer; once it is
    // dropped the hook stays in the list and does nothing.
    std::weak_ptr<AutoplayBot> weak = bot;
    auto& hooks = world.hooks.beforeFrame;
    // Placed at the front, ahead of the hooks already registered, so the bot's input for the frame
    // is set before they run.
    hooks.insert(hooks.begin(), [weak] {
        if (std::shared_ptr<AutoplayBot> live = weak.lock()) live->Frame();
    });
    return bot;
}

std::string AutoplayBot::CurrentGoal() const
{
    // Before the goals are read the list is empty, and without this check a bot that has not begun
    // would report "done".
    if (!started) return "";
    return index < list.size() ? list[index].text : "done";
}

void AutoplayBot::Frame()
{
    if (!fault.empty()) return;
    if (!bot.view.Refresh()) return;
    // A mission played again or the next one ("Restart", "Next" in the window) starts afresh.
    const int mission = bot.view.mission()->GetInstanceID();
    if (mission != missionId) {
        missionId = mission;
        started = stopped = false;
        working.reset();
        // Replacing the context also empties its view, which is why the view is refreshed a second
        // time below before anything reads it.
        bot = BotContext();
        foes = FoeWatch();
        gathering = ArrowGathering();
        // Zero keeps the first frame of a mission from being logged as a hurt, since health is
        // compared with this value before it is stored.
        lastHealth = 0.0f;
        bot.view.Refresh();
    }
    if (stopped) return;
    if (!started) {
        if (!ReadGoals()) {
            // The run ends here; the program reports the fault and fails.
            Application::Quit();
            return;
        }
        started = true;
    }
    // Stays stopped until a mission with another instance ID appears; the hands are released first
    // so that no input remains held after the bot lets go.
    if (bot.view.Decided()) {
        bot.hands.Release();
        stopped = true;
        Debug::Log("Autoplay: the mission is decided at " + Seconds(Time::time) + "; hands off");
        return;
    }
    ReportHurt();
    NoteFallen();
    // From here the order matters: BeginFrame opens the frame's input, Play and the combat code
    // fill it in, and Apply hands over the result, so anything that uses the hands belongs between
    // the two.
    bot.hands.BeginFrame();
    bot.combat.Observe(bot.view);
    // A paused world takes no input; the hands rest until it runs again.
    if (Time::deltaTime > 0.0f) Play();
    bot.combat.KeepDraw(bot.view, bot.hands);
    bot.hands.Apply(bot.view.look(), Time::deltaTime);
}

void AutoplayBot::ReportHurt()
{
    // Where the player was hurt, and by whom it may have been, for whoever reads why a run failed.
    const float health = bot.view.player()->hitPoints;
    if (health < lastHealth) {
        const GameObject* near = BotCombat::NearestOpponent(bot.view.Position(), 100.0f);
        const std::string nearest = near ? "; nearest opponent '" + near->name + "', "
                + std::to_string(
                    static_cast<int>(Vector3::Distance(near->transform()->position(), bot.view.Position())))
                + " m"
                                         : "";
        Debug::Log("Autoplay: hurt to " + std::to_string(static_cast<int>(health)) + " hit points at "
            + Seconds(Time::time) + nearest);
    }
    lastHealth = health;
}

void AutoplayBot::NoteFallen()
{
    // Names are stored rather than pointers, so a record outlasts its character. Running before
    // Play lets a goal see a death in the same frame.
    for (const CharacterDamage* character : WorldQueries::Characters())
        if (character->hitPoints <= 0.0f) bot.fallen.insert(character->gameObject()->name);
}

// Goals from the command line replace the level's own list entirely. On failure the fault names
// the source of the list, and the current list and index are left as they were.
bool AutoplayBot::ReadGoals()
{
    const PlayMode& mission = *bot.view.mission();
    const int level = mission.missionLevel();
    const std::string levelText = "level " + std::to_string(level);
    const std::vector<std::string>* lines = &given;
    std::string where = levelText + ", --autoplay-goals";
    if (given.empty()) {
        // A negative level turns into a huge slot and fails the bounds check just as one past the
        // end does; the messages then fall back to a name such as "Level 3".
        const size_t slot = static_cast<size_t>(level);
        const GameObject* root
            = slot < mission.LevelEnvironments.size() ? mission.LevelEnvironments[slot].get() : nullptr;
        const std::string rootName = root ? root->name : "Level " + std::to_string(level);
        const AutoplayGoals* goals = Object::FindObjectOfType<AutoplayGoals>();
        if (!goals) {
            fault = levelText + " has no goal list for the bot: \"" + rootName
                + "\" needs a child \"Autoplay\" with an AutoplayGoals component (the goal words are in "
                  "assets/scenes/gameplay/levels/README.md)";
            return false;
        }
        where = levelText + ", object \"" + rootName + "/" + goals->gameObject()->name + "\"";
        if (goals->Goals.empty()) {
            fault = where + ": its AutoplayGoals list is empty";
            return false;
        }
        lines = &goals->Goals;
    }
    GoalListReading reading = ReadGoalList(*lines);
    if (!reading.error.empty()) {
        fault = where + ": " + reading.error;
        return false;
    }
    list = std::move(reading.goals);
    index = 0;
    working.reset();
    Debug::Log("Autoplay: " + levelText + ", " + std::to_string(list.size()) + " goals"
        + (given.empty() ? "" : " from the command line"));
    return true;
}

void AutoplayBot::Play()
{
    GameObject* threat = BotCombat::NearestOpponent(bot.view.Position(), DefendWithin);
    if (threat && foes.LeftAlone(*threat->GetComponent<CharacterDamage>())) threat = nullptr;
    if (index >= list.size()) {
        // Every goal met: the mission ends shortly (a task panel counts down); meanwhile the bot
        // stands its ground.
        if (threat) Defend(*threat);
        return;
    }
    if (!working) {
        // A goal is built on the first frame it is worked on, not when the list is read, and the
        // legs forget the previous goal's way so that it does not steer this one.
        working = MakeGoal(list[index]);
        bot.legs.Forget();
        Debug::Log("Autoplay: goal " + std::to_string(index + 1) + " \"" + list[index].text + "\" at "
            + Seconds(Time::time));
    }
    // Goals that may be broken off are, for a foe that comes near, and between fights for a
    // quiver run low (filled from the spent arrows lying about).
    if (working->Defends()) {
        if (threat) {
            // The goal object is kept while the bot fights, so the same goal goes on once the
            // threat is gone. A goal that does not defend is never interrupted here.
            Defend(*threat);
            return;
        }
        if (gathering.Tick(bot)) return;
    }
    // True means the goal is met; the next one is made on the following frame, so at most one goal
    // is finished per frame.
    if (!working->Tick(bot)) return;
    Debug::Log("Autoplay: goal " + std::to_string(index + 1) + " met at " + Seconds(Time::time));
    ++index;
    working.reset();
    bot.legs.Forget();
}

void AutoplayBot::Defend(GameObject& threat)
{
    // Giving up skips the fight for this frame; the LeftAlone check in Play is what keeps such a
    // foe from holding up the goals.
    if (foes.GivingUp(*threat.GetComponent<CharacterDamage>())) return;
    bot.combat.Fight(bot.view, bot.hands, bot.legs, threat, Weapons::Either);
}
