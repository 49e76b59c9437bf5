// What images and texts share: a colour, and whether a tap on them is caught (so a panel
// stops taps from reaching the buttons drawn under it).
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};
