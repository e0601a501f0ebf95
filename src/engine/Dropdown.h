#pragma once

#include <string>
#include <vector>

#include "Event.h"
#include "Math.h"
#include "Object.h"
#include "Selectable.h"

namespace engine {

class GameObject;
class Image;
class Text;

// A drop-down list: `value` indexes `options`, the caption shows the chosen
// option. A click opens the list just below the control (above it when there is
// no room below), drawn over everything else on its canvas; a click on an option
// chooses it, a click anywhere else closes the list. onValueChanged runs when the
// value changes.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Event<int> onValueChanged;

    // Look of the opened list; itemHeight 0 uses the control's own height,
    // itemFontSize 0 the caption's size.
    std::string listSprite;
    Color listColor = Color::white();
    Color itemColor = Color::white();
    Color selectedItemColor{0.85f, 0.85f, 0.85f, 1};
    Color itemTextColor{0.2f, 0.2f, 0.2f, 1};
    float itemHeight = 0;
    int itemFontSize = 0;

    int value() const { return value_; }
    // Clamped to the options; onValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;
    // The opened list (its options are children "Item 0", "Item 1", ...); none when closed.
    GameObject* list() const { return list_.get(); }

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    int Clamp(int v) const;

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
