/*
 * Builds the visible side of house ads from GameObjects. Small helpers create and anchor single
 * elements, and MakeBanner and MakeCard assemble them under the one shared canvas that Root
 * returns. Sizes come from anchors, which are fractions of the parent, plus a size delta, so
 * labels are first stretched over their parent and then narrowed where a card needs bands. A card
 * also gets its countdown, its end callback and its button wired here.
 */
#include "platform/adservices/HouseAdScreen.h"

#include "platform/adservices/HouseAdBackend.h"
#include "platform/adservices/HouseAdCard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color Backdrop {0.10f, 0.08f, 0.06f, 0.94f};  // dark oak, the game's menu colour
constexpr Color Gold {0.93f, 0.80f, 0.45f, 1.0f};
constexpr Color ButtonFace {0.35f, 0.22f, 0.12f, 1.0f};

// Shared by all banners and cards. It is tested before each use because the canvas can be gone
// when the world is cleared.
Ref<GameObject> root;

// The RectTransform is added at once, which lets callers dereference GetComponent<RectTransform>()
// without a check.
GameObject* Element(const std::string& name, GameObject* parent)
{
    GameObject* element = GameObject::Create(name, parent);
    element->AddComponent<RectTransform>();
    return element;
}

// With the anchors at opposite corners, a zero size delta means exactly the parent's size.
void Stretch(RectTransform& rect)
{
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
}

// Anchor and pivot at the same corner or edge, so the banner sits flush against it.
void Place(RectTransform& rect, AdSize size, AdPosition position)
{
    bool top
        = position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
    bool left = position == AdPosition::TopLeft || position == AdPosition::BottomLeft;
    bool right = position == AdPosition::TopRight || position == AdPosition::BottomRight;
    // TopRight gives {1, 1} and BottomLeft {0, 0}. A position that is neither left nor right is
    // centred at 0.5, and one that is not a top position sits at the bottom.
    Vector2 corner {left ? 0.0f : right ? 1.0f : 0.5f, top ? 1.0f : 0.0f};
    rect.anchorMin = rect.anchorMax = rect.pivot = corner;
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {HouseAdScreen::BannerWidth, HouseAdScreen::BannerHeight};
    // Runs after the fixed size is set and overrides only the horizontal part: the strip spans the
    // parent's full width, while its height and its top or bottom edge stay as chosen above.
    if (size == AdSize::SmartBanner) {
        rect.anchorMin.x = 0.0f;
        rect.anchorMax.x = 1.0f;
        rect.pivot.x = 0.5f;
        rect.sizeDelta.x = 0.0f;
    }
}

Text* Label(const std::string& name, GameObject* parent, const std::string& line, int fontSize)
{
    GameObject* object = Element(name, parent);
    Stretch(*object->GetComponent<RectTransform>());
    Text* text = object->AddComponent<Text>();
    text->text = line;
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Gold;
    // The label covers its whole parent, so it must let taps through to the button or backdrop
    // behind it.
    text->raycastTarget = false;
    return text;
}

// A band of the card: a stretched strip between two heights (fractions of the screen).
RectTransform& Band(GameObject& object, float from, float to)
{
    auto& rect = *object.GetComponent<RectTransform>();
    rect.anchorMin = {0.1f, from};
    rect.anchorMax = {0.9f, to};
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

Button* CloseButton(GameObject* card, const std::string& caption)
{
    GameObject* object = Element("Close", card);
    auto& rect = *object->GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {1.0f, 1.0f};
    // Measured from the top right corner: the button ends 40 units in from the right edge and,
    // being 260 wide, starts 300 units in.
    rect.anchoredPosition = {-40.0f, -40.0f};
    rect.sizeDelta = {260.0f, 110.0f};
    Image* face = object->AddComponent<Image>();
    face->sprite = "button";
    face->color = ButtonFace;
    Label("Caption", object, caption, 48);
    return object->AddComponent<Button>();
}

}  // namespace

GameObject* HouseAdScreen::Root()
{
    if (!root) {
        GameObject* made = GameObject::Create("House Ads");
        made->AddComponent<::Canvas>()->sortingOrder = SortingOrder;
        // Ads are drawn over whatever scene is loaded, as a device's ad layer would be.
        Object::DontDestroyOnLoad(made);
        root = made;
    }
    return root.get();
}

// Each call makes another face and keeps no record of it, so the caller has to hold the pointer
// and destroy the face itself.
GameObject* HouseAdScreen::MakeBanner(AdSize size, AdPosition position, const std::string& line)
{
    GameObject* face = Element("House Banner", Root());
    Place(*face->GetComponent<RectTransform>(), size, position);
    Image* panel = face->AddComponent<Image>();
    panel->sprite = "panel";
    panel->color = Backdrop;
    Label("Line", face, line, 44);
    return face;
}

HouseAdCard* HouseAdScreen::MakeCard(
    const HouseAdCardLook& look, const std::string& line, std::function<void(bool watched)> onEnd)
{
    GameObject* object = Element("House Ad Card", Root());
    Stretch(*object->GetComponent<RectTransform>());
    // The backdrop catches every tap, so nothing of the game under the card can be pressed.
    object->AddComponent<Image>()->color = Backdrop;
    // Band replaces the anchors that Label has just stretched, so it has to come second. In test
    // mode a kind of "Video" reads "Video (test ad)".
    Band(*Label("Kind", object, look.testMode ? look.kind + " (test ad)" : look.kind, 40)->gameObject(),
        0.78f, 0.88f);
    Band(*Label("Title", object, "Hartwood", 120)->gameObject(), 0.50f, 0.74f);
    Band(*Label("Line", object, line, 64)->gameObject(), 0.34f, 0.48f);
    Text* countdown = Label("Countdown", object, "", 56);
    Band(*countdown->gameObject(), 0.12f, 0.24f);

    auto* card = object->AddComponent<HouseAdCard>();
    card->secondsLeft = look.seconds;
    card->countdown = countdown;
    card->onEnd = std::move(onEnd);
    // Needs both the seconds and the label set above. It fills the empty label right away instead
    // of leaving it blank until the card's first Update; 4.2 seconds would read "5".
    card->ShowCountdown();
    // The listener holds a Ref and tests it, so a press that arrives after the card is gone does
    // nothing.
    Ref<HouseAdCard> self(card);
    CloseButton(object, look.buttonCaption)->onClickExtra.AddListener([self] {
        if (self) self->Close();
    });
    return card;
}
