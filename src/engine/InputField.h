#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Event.h"
#include "Object.h"
#include "Selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. Pressing it gives it the focus; while focused it takes
// the characters typed (Input::inputString), Backspace removes the last character,
// Return ends the edit, Escape ends it and restores the text it had when the edit
// began, and pressing anywhere else ends it. onValueChanged runs after every
// change, onEndEdit once when the edit ends. textComponent shows the text (with a
// caret while focused), placeholder shows while the text is empty and the
// field is not focused.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType : std::uint8_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // in characters; 0 for no limit
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Keeps only what the content type and limit allow; onValueChanged on a change.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Appends the characters that fit; true when the text changed.
    bool Append(std::string_view chars);
    bool Accepts(std::string_view ch) const;
    void Finish(bool restore);

    std::string text_;
    std::string original_;
    bool focused_ = false;
};

}  // namespace engine
