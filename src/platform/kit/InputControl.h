// The player's controls as the kit reads them: every named control of the touch layout (also
// bound to keys, mouse and pad on desktops), read once a frame into plain values that movement,
// look, weapons and the use action share.
#pragma once
#include "platform/core/Component.h"

class InputControl final : public Component {
public:
    // Movement: -1..1, the keys and the stick together; +y forward, +x right.
    float moveX = 0.0f;
    float moveY = 0.0f;
    // Look: "Mouse X/Y" (a frame's mouse travel) and "Joystick Look X/Y" (a stick, -1..1).
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    float lookX = 0.0f;
    float lookY = 0.0f;
    float scrollWheel = 0.0f;
    float dpadX = 0.0f;
    float dpadY = 0.0f;

    bool fireHold = false, firePress = false;
    bool zoomHold = false, zoomPress = false;
    bool jumpHold = false, jumpPress = false;
    bool toggleCameraHold = false, toggleCameraPress = false;
    bool useHold = false, usePress = false, useRelease = false;
    bool crouchHold = false, crouchPress = false;
    bool proneHold = false, sprintHold = false;
    bool leanLeftHold = false, leanRightHold = false;
    bool reloadPress = false, fireModePress = false, meleePress = false, grenadePress = false;
    bool flashlightPress = false, holsterPress = false, dropPress = false, bulletTimePress = false;
    bool deadzonePress = false, helpPress = false, menuPress = false, pausePress = false;
    bool selectNextPress = false, selectPreviousPress = false, selectGrenadePress = false;
    // "Select Weapon 1".."Select Weapon 9" by slot number, "Select Weapon 0" in slot 0.
    bool selectWeaponPress[10] = {};

    void Update() override { Poll(); }
    // Reads the controls if this frame has not read them yet; readers call it before reading, so
    // whichever component runs first in a frame sees the frame's input.
    void Poll();

private:
    void ReadAxes();
    void ReadButtons();

    long polledFrame = -1;
};
