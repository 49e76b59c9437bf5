// One row of the controls page: a control's name and its two columns, keys and mouse, and pad.
// Pressing either column asks for a new binding (the press itself picks the column).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class Text;

class BindingRow final : public Component {
public:
    Ref<Text> Name;
    Ref<Button> Keys;
    Ref<Text> KeysCaption;
    Ref<Button> Pad;
    Ref<Text> PadCaption;
};
