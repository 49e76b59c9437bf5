// The bot's fighting: the bow at range, the sword up close. With the bow it aims for the arrow's
// drop and leads a moving target: it picks a spot just ahead of the target, holds the view still
// there with the string drawn, and looses as the target comes onto it. With the sword it closes
// to reach and swings while the blade's line is on the target. It also counts the blows that
// struck, for goals that need a number of hits.
#pragma once
#include <set>
#include <utility>

#include "app/autoplay/FiringPosition.h"
#include "app/autoplay/TargetTracker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class BotHands;
class BotLegs;
class BotView;
struct AimSolution;
struct ArrowFlight;

// Which weapons may be used: either as the distance suits, one only (a sword does not hurt deer),
// or the sword wherever the blade can reach (a lock to be struck).
enum class Weapons { Either, BowOnly, SwordOnly, SwordFirst };
// Whether the bot may walk to get a shot or a blow in, or must shoot from where it stands.
enum class Footing { Close, HoldGround };

class BotCombat {
public:
    // The sword comes out this near, so it is in hand before a charging sword man (who strikes
    // from about 2.6 m) is in reach; the bow again beyond the second.
    static constexpr float SwordBeyond = 5.0f;
    static constexpr float BowBeyond = 8.0f;
    static constexpr float GuardWithin = 4.0f;  // the blade is held up to block this near a foe
    static constexpr float LongestShot = 70.0f;
    static constexpr float CloseShot = 20.0f;     // nearer than this the bow waits, not the legs
    static constexpr float StalkWithin = 200.0f;  // a deer fleeing from farther was startled for good
    static constexpr float AmbushLead = 0.35f;    // seconds ahead of a moving target the bow waits

    // Called every frame, fighting or not: the view's turn from frame to frame tells where the
    // next arrow would go.
    void Observe(const BotView& view);
    // Last in the frame: a drawn bow stays drawn unless this frame's aim let it go.
    void KeepDraw(const BotView& view, BotHands& hands) const;
    // One frame against the target: closes in, takes the fitting weapon, aims, looses or swings.
    void Fight(const BotView& view, BotHands& hands, BotLegs& legs, GameObject& target, Weapons allowed,
        Footing footing = Footing::Close);
    // Blows (sword strokes and arrows) that struck the target since the count was reset.
    int landed() const { return blows; }
    void ResetCount(const GameObject& target);

    // The nearest living opponent within radius of the point, or null.
    static GameObject* NearestOpponent(Vector3 from, float radius);

private:
    bool WantsSword(const BotView& view, const GameObject& target, Weapons allowed) const;
    void Shoot(const BotView& view, BotHands& hands, BotLegs& legs, GameObject& target, Footing footing);
    void Swing(const BotView& view, BotHands& hands, BotLegs& legs, GameObject& target);
    bool Loose(const AimSolution& now, float distance, float radius) const;
    void CountBlows(const BotView& view, const GameObject& target);
    void ReportStrikes(const BotView& view);
    bool SwordLineOn(const BotView& view, const GameObject& target) const;
    static bool FlightClear(
        const ArrowFlight& flight, Vector3 origin, const AimSolution& aim, const GameObject& target);

    TargetTracker tracker;
    FiringPosition firing;
    // Where the drawn bow waits for a moving target, and until when the wait is worth it.
    bool ambushing = false;
    Vector3 ambush;
    float ambushUntil = -1.0f;
    Vector3 lastLook, lookBefore;  // the view's direction one and two frames ago
    bool swordChosen = false;
    bool loosing = false;  // this frame lets an aimed arrow go

    Ref<GameObject> counted;
    int blows = 0;
    float countFrom = 0.0f;       // game time the count started
    float strokeSeen = -1000.0f;  // the latest sword stroke already looked at
    bool strokePending = false;
    std::set<std::pair<int, float>> arrowsSeen;  // arrows (and when they struck) already counted
    std::set<std::pair<int, float>> arrowsReported;
};
