// Small UI scenes for the UI tests: canvases, boxes placed by their bottom-left corner, a
// component that records the calls buttons and sliders make, and field setting by name as
// scene data does it.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class UiReceiver final : public Component {
public:
    std::vector<std::string> calls;

    void Take(const std::string& id) { calls.push_back("Take " + id); }
    void TakeNumber(int n) { calls.push_back("TakeNumber " + std::to_string(n)); }
    void TakeFloat(float f) { calls.push_back("TakeFloat " + std::to_string(f)); }
    void Poke() { calls.push_back("Poke"); }
};

inline GameObject* MakeCanvas(const char* name, int sortingOrder = 0)
{
    GameObject* object = GameObject::Create(name);
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    object->AddComponent<RectTransform>();
    return object;
}

// A box anchored at its parent's bottom-left corner: at 1920x1080 its rect is exactly x, y, w, h.
inline GameObject* MakeBox(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2::zero();
    rect->anchoredPosition = {x, y};
    rect->sizeDelta = {w, h};
    return object;
}

inline GameObject* MakePanel(const char* name, GameObject* parent, float x, float y, float w, float h)
{
    GameObject* object = MakeBox(name, parent, x, y, w, h);
    object->AddComponent<Image>();
    return object;
}

// Scene data sets fields through the type's field table; these do the same.
template <class V> void SetField(Component& component, const char* name, V value)
{
    const FieldInfo* field = component.Type().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    *static_cast<V*>(field->AddressIn(component)) = value;
}

inline void SetReference(Component& component, const char* name, Object* target)
{
    const FieldInfo* field = component.Type().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    ASSERT_TRUE(field->type->setRef(field->AddressIn(component), target)) << name;
}

inline void SetEnum(Component& component, const char* name, const std::string& value)
{
    const FieldInfo* field = component.Type().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    const auto& names = field->type->enumNames;
    const auto found = std::find(names.begin(), names.end(), value);
    ASSERT_NE(found, names.end()) << value;
    field->type->setEnum(field->AddressIn(component), static_cast<int>(found - names.begin()));
}

inline size_t Mentions(const LogCapture& log, std::string_view text)
{
    size_t count = 0;
    for (const LogLine& line : log.Lines()) count += line.text.find(text) != std::string::npos;
    return count;
}
