/*
 * Edits one UTF-8 string from typed input and keeps the visible text in step with it. Typed
 * characters and SetText both go through Append and Accepts, so the same filter applies to each.
 * An edit starts in ActivateInputField and ends in Finish, the one place that raises onEndEdit.
 * Update changes the string; LateUpdate then copies it to the text component and sets the
 * placeholder.
 */
#include "InputField.h"

#include "EventSystem.h"
#include "GameObject.h"
#include "Graphic.h"
#include "Input.h"
#include "Text.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Counts lead bytes, so a two-byte accented letter counts as one character against the limit.
int CountCharacters(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t CharLength(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    while (i + n < s.size() && IsContinuation(static_cast<unsigned char>(s[i + n])))
        ++n;
    return n;
}

void RemoveLastCharacter(std::string& s) {
    // Trailing bytes go first, then the lead byte, so a multi-byte character is removed whole.
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back())))
        s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

bool InputField::Accepts(std::string_view ch) const {
    if (ch.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c < 0x20 || c == 0x7F) return false;
    // text_ already holds what earlier characters of the same Append added, so a long paste is cut
    // at the limit.
    if (characterLimit > 0 && CountCharacters(text_) >= characterLimit) return false;
    const bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            // A minus fits only in first place: "-5" passes whole, while "5-" keeps just "5".
            return digit || (c == '-' && text_.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && text_.empty()) ||
                   (c == '.' && text_.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

bool InputField::Append(std::string_view chars) {
    bool changed = false;
    for (std::size_t i = 0; i < chars.size();) {
        const std::size_t n = CharLength(chars, i);
        std::string_view ch = chars.substr(i, n);
        if (Accepts(ch)) {
            text_.append(ch);
            changed = true;
        }
        i += n;
    }
    return changed;
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    text_.clear();
    Append(value);
}

void InputField::SetText(std::string_view value) {
    std::string before = text_;
    SetTextWithoutNotify(value);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before selecting, so that if selection leads to OnSelect, the nested activation returns
    // at the first check.
    focused_ = true;
    original_ = text_;
    if (EventSystem::currentSelectedGameObject() != gameObject()) {
        EventSystem::SetSelectedGameObject(gameObject());
    }
}

void InputField::Finish(bool restore) {
    if (!focused_) return;
    // Cleared before the events run, so a handler or OnDeselect that comes back here returns at
    // once and onEndEdit is not raised twice.
    focused_ = false;
    if (restore && text_ != original_) {
        text_ = original_;
        onValueChanged.Invoke(text_);
    }
    onEndEdit.Invoke(text_);
}

void InputField::DeactivateInputField() {
    Finish(false);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    Finish(false);
}

void InputField::OnDisable() {
    Finish(false);
    Selectable::OnDisable();
}

void InputField::Update() {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Must come before the deselection, since OnDeselect would end the edit with the typed
        // text kept.
        Finish(true);
        if (EventSystem::currentSelectedGameObject() == gameObject()) {
            EventSystem::SetSelectedGameObject(nullptr);
        }
        return;
    }
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    bool changed = false, done = false;
    std::size_t start = 0;
    // Splits the input at control keys and runs one step past the end to append the last run. On
    // an empty Standard field, "ab\bc\n" appends "ab", drops "b", appends "c" and ends the edit
    // with "ac"; whatever follows the newline is ignored.
    for (std::size_t i = 0; i <= typed.size() && !done; ++i) {
        const bool end = i == typed.size();
        const char c = end ? '\0' : typed[i];
        if (!end && c != '\b' && c != '\n' && c != '\r') continue;
        changed |= Append(std::string_view(typed).substr(start, i - start));
        start = i + 1;
        if (c == '\b' && !text_.empty()) {
            RemoveLastCharacter(text_);
            changed = true;
        }
        if (c == '\n' || c == '\r') done = true;
    }
    if (changed) onValueChanged.Invoke(text_);
    if (done) {
        Finish(false);
        if (EventSystem::currentSelectedGameObject() == gameObject()) {
            EventSystem::SetSelectedGameObject(nullptr);
        }
    }
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Text* t = textComponent.get()) {
        if (t->text != text_) t->text = text_;
        t->SetCaretVisible(focused_);
    }
    if (Graphic* p = placeholder.get()) {
        const bool show = text_.empty() && !focused_;
        if (p->enabled() != show) p->SetEnabled(show);
    }
}

}  // namespace engine
