#include "player/FPSPlayer.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<FPSPlayer> registration("FPSPlayer", [](TypeBuilder<FPSPlayer>& t) {
    t.Field("hitPoints", &FPSPlayer::hitPoints);
    t.Field("maxHitPoints", &FPSPlayer::maxHitPoints);
});
}  // namespace
