// A row of the options panel that steps through a list of choices with "<" and ">": the window
// size, the frame-rate cap, the crosshair colour. The choices are data (labels and the values
// stored for them); a stored value that is not among them (a store edited by hand) is shown as it
// is until the player steps to a choice.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class OptionChoice final : public Component {
public:
    std::string key;  // a PlayerOptions key
    std::vector<std::string> labels;
    std::vector<std::string> values;  // as stored, in the option's kind ("60", "#FFFFFFFF", "")
    Ref<Text> valueText;

    void Start() override;
    void OnEnable() override { Show(); }

    // The arrows' presses: the next or previous choice, going round.
    void Next() { Step(+1); }
    void Previous() { Step(-1); }

    // The choice the store holds now, or -1 when it holds none of them.
    int Current() const;

private:
    void Step(int by);
    void Store(const std::string& value);
    std::string StoredText() const;
    void Show();
};
