// The hands of the touch layout's edit mode: a finger (or the mouse) that lands on a control
// selects and drags it, keeping the point it grabbed under the finger; a second finger pinches
// the selected control bigger or smaller; the wheel and the panel's buttons resize the selected
// one by steps. Every change goes through TouchLayout, which keeps the layout's rules.
#pragma once
#include <optional>

#include "platform/core/Vector2.h"

class TouchLayoutEditor {
public:
    static constexpr float StepDp = 4.0f;  // one press of "Smaller" or "Bigger"

    // Pointer ids as the hit test has them: fingers from 0, the mouse -1.
    void Press(int pointer, Vector2 point);
    void Move(int pointer, Vector2 point);
    void Release(int pointer);
    // Grows the selected control by this many dp (negative shrinks it).
    void Grow(float dp);

    int Selected() const { return selected; }
    // Something was moved or resized since the edit began (or since MarkSaved).
    bool Changed() const { return changed; }
    void MarkSaved() { changed = false; }
    // Forgets the selection and every pointer (the layout was reset or replaced).
    void Clear();

private:
    struct Drag {
        int pointer = 0;
        Vector2 grab;  // from the control's centre to the point that was grabbed
        Vector2 at;
    };
    struct Pinch {
        int pointer = 0;
        Vector2 at;
        float startDistance = 0.0f;
        float startRadius = 0.0f;
    };

    void Select(int target);
    void Resize();

    int selected = -1;
    std::optional<Drag> drag;
    std::optional<Pinch> pinch;
    bool changed = false;
};
