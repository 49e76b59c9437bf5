/*
 * Builds a small playable world in code and hands back pointers to its parts. PlayerScene::Build
 * runs the helpers one after another on a single PlayerScene, and each helper stores what it
 * creates there for later ones to read. The order therefore matters: AddPlayer wires in the health
 * bar, read-outs and overlays made by AddHud, and AddLevelOne needs both the mission and a player
 * already in position.
 */
#include "PlayerScene.h"

#include "platform/kit/NPCRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"

namespace {

void AddMission(PlayerScene& scene)
{
    scene.manager = GameObject::Create("ScriptManager");
    scene.manager->tag = "ScriptManager";
    scene.mission = scene.manager->AddComponent<PlayMode>();
    scene.failedPanel = GameObject::Create("LevelFailedPanel");
    scene.failedPanel->SetActive(false);
    scene.mission->LevelFailedPanel = scene.failedPanel;
    GameObject::Create("NPC Manager")->AddComponent<NPCRegistry>();
}

void AddHud(PlayerScene& scene)
{
    GameObject* canvas = GameObject::Create("Canvas");
    scene.healthBar = GameObject::Create("Health Bar", canvas)->AddComponent<Slider>();
    scene.healthBar->maxValue = 200.0f;
    // Going through the addresses of the two fields lets one body fill both the read-out and its
    // shadow.
    for (HealthReadout** readout : {&scene.readout, &scene.readoutShadow}) {
        GameObject* holder = GameObject::Create("Health Text", canvas);
        auto* label = holder->AddComponent<Text>();
        label->color = PlayerScene::NormalHealthColor;
        // The field is null only on the first pass, so this keeps the label of `readout`, not that
        // of the shadow.
        if (!scene.healthLabel) scene.healthLabel = label;
        *readout = holder->AddComponent<HealthReadout>();
    }
    scene.pain = GameObject::Create("Pain Fade", canvas);
    scene.pain->AddComponent<Image>()->color = Color(0.8f, 0.0f, 0.0f, 0.4f);
    scene.pain->AddComponent<PainFade>();
    scene.pain->SetActive(false);
    scene.fade = GameObject::Create("Level Load Fade", canvas);
    scene.fade->AddComponent<Image>();
    scene.screenFade = scene.fade->AddComponent<LevelLoadFade>();
    scene.fade->SetActive(false);
}

// Hangs the weapons under the camera, so scene.camera must exist by now. `slot` is used unchecked
// as the current weapon, and only 8 and 9 are filled here.
void AddWeapons(PlayerScene& scene, int slot)
{
    GameObject* holder = GameObject::Create("Player Weapons", scene.camera);
    scene.weapons = holder->AddComponent<PlayerWeapons>();
    // Ten entries make indices 8 and 9 valid for the assignments below; 0 to 7 stay empty.
    scene.weapons->weaponBehaviors.resize(10);
    scene.bow = GameObject::Create("Bow", holder)->AddComponent<WeaponBehavior>();
    scene.bow->haveWeapon = true;
    scene.bow->maxAmmo = scene.bow->ammo = 25;
    scene.sword = GameObject::Create("Sword", holder)->AddComponent<WeaponBehavior>();
    scene.sword->haveWeapon = true;
    scene.sword->meleeSwingDelay = 0.2f;
    scene.sword->zoomIsBlock = true;
    scene.sword->blockDefenseAmt = 0.75f;
    scene.sword->blockCoverage = 0.5f;
    scene.sword->blockSound = "SwordBlock";
    scene.weapons->weaponBehaviors[8] = scene.bow;
    scene.weapons->weaponBehaviors[9] = scene.sword;
    scene.weapons->currentWeapon = slot;
}

void AddPlayer(PlayerScene& scene, Vector3 feet, int slot)
{
    GameObject* rig = GameObject::Create("FPS Main");
    scene.player = GameObject::Create("FPS Player", rig);
    scene.player->tag = "Player";
    // The origin is the capsule's middle, so it goes half the 2 m height above the feet, plus a
    // 0.02 gap. With feet at y = 0 the middle is at 1.02 and the underside at 0.02, just clear of
    // the ground.
    scene.player->transform()->SetPosition(feet + Vector3(0, 1.0f + 0.02f, 0));
    auto* capsule = scene.player->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 2.0f;
    scene.player->AddComponent<InputControl>();
    scene.walker = scene.player->AddComponent<FPSRigidBodyWalker>();
    scene.fps = scene.player->AddComponent<FPSPlayer>();
    scene.camera = GameObject::Create("FPS Camera", scene.player);
    // Measured from the capsule's middle, which puts the eyes 1.72 above `feet`.
    scene.camera->transform()->SetLocalPosition({0, 0.7f, 0});
    scene.cameraControl = scene.camera->AddComponent<CameraControl>();
    scene.look = scene.camera->AddComponent<SmoothMouseLook>();
    scene.look->body = scene.player;
    scene.footsteps = scene.camera->AddComponent<Footsteps>();
    AddWeapons(scene, slot);

    FPSPlayer& fps = *scene.fps;
    fps.PlayerHealthSlider = scene.healthBar;
    // Both read-outs are dereferenced here, so AddHud must have run first.
    fps.healthTextObj = scene.readout->gameObject();
    fps.healthTextShadowObj = scene.readoutShadow->gameObject();
    fps.painFadeObj = scene.pain;
    fps.levelLoadFadeObj = scene.fade;
    fps.painLittle = "PainSmall";
    fps.painBig = "PainBig";
    fps.painDrown = "Drowning";
    fps.die = "Death";
    fps.dieDrown = "DeathDrown";
}

}  // namespace

// The box extends half of `size` each way from `center`, so its top face is at center.y + size.y /
// 2.
GameObject* PlayerScene::Block(const char* name, Vector3 center, Vector3 size, const char* tag)
{
    GameObject* block = GameObject::Create(name);
    block->tag = tag;
    block->transform()->SetPosition(center);
    block->AddComponent<BoxCollider>()->size = size;
    return block;
}

namespace {

void AddLevelOne(PlayerScene& scene)
{
    // The mission sets level 1 up: the player starts where he stands.
    PlayMode& mission = *scene.mission;
    GameObject* start = GameObject::Create("Start 1");
    start->transform()->SetPosition(scene.player->transform()->position());
    // Index 0 is a placeholder in each of these lists, so that level 1 is found at index 1 in all
    // of them.
    mission.Player = {nullptr, scene.player};
    mission.PlayerPositions = {nullptr, start};
    mission.LevelEnvironments = {nullptr, GameObject::Create("Level 1")};
    mission.LevelTime = {0, 300};
    mission.TotalLevelEnemies = {0, 5};
}

}  // namespace

PlayerScene PlayerScene::Build(Vector3 feet, int slot)
{
    PlayerScene scene;
    AddMission(scene);
    // Centred at -0.5 and 1 thick, the ground has its top at y = 0, level with the default `feet`.
    scene.ground = Block("Ground", {0, -0.5f, 0}, {400, 1, 400}, "Dirt");
    AddHud(scene);
    AddPlayer(scene, feet, slot);
    AddLevelOne(scene);
    // The struct holds plain pointers, so a copy refers to the same objects, and letting it go
    // destroys none of them.
    return scene;
}
