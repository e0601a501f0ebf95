/*
 * Keeps the chosen index, shows that option in the caption and builds the opened list from
 * ordinary game objects. Show puts two objects on the root canvas: a transparent full-size blocker
 * button, and above it the list with one button per option. Clicking the blocker calls Hide, and
 * clicking an option calls Hide and then SetValue. Nothing is pooled: each opening creates the
 * objects afresh, and list_ doubles as the mark that the list is open.
 */
#include "Dropdown.h"

#include "Button.h"
#include "Canvas.h"
#include "Engine.h"
#include "GameObject.h"
#include "Image.h"
#include "Log.h"
#include "RectTransform.h"
#include "Text.h"
#include "Transform.h"

namespace engine {

namespace {
// The opened list sits above every ordinary canvas.
constexpr int kBlockerOrder = 29999;
// Must stay above the blocker's order, or the blocker would cover the options and take their
// clicks.
constexpr int kListOrder = 30000;
constexpr float kLabelPadding = 20;

RectTransform* AddRect(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                       Vector2 sizeDelta, Vector2 position) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(position);
    return rt;
}

void AddSortingCanvas(GameObject* go, int order) {
    auto* c = go->AddComponent<Canvas>();
    c->overrideSorting = true;
    c->sortingOrder = order;
}
}  // namespace

// With three options, 7 becomes 2 and -1 becomes 0. Without options the upper bound would be -1,
// so that case returns 0 early.
int Dropdown::Clamp(int v) const {
    if (options.empty()) return 0;
    return Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int v) {
    value_ = Clamp(v);
    RefreshShownValue();
}

// Compares after clamping: with three options and value 2, setting 9 changes nothing and raises no
// event. Listeners run once the new value and caption are in place.
void Dropdown::SetValue(int v) {
    const int before = value_;
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// Sets the index directly, so onValueChanged doesn't fire even if another option was chosen.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// Clamps again because `options` is public and may have shrunk since the value was set. With value
// 4 and two options left it shows option 1 but leaves value_ untouched. An option without an image
// switches the caption image off.
void Dropdown::RefreshShownValue() {
    const OptionData* o =
        options.empty() ? nullptr : &options[static_cast<std::size_t>(Clamp(value_))];
    if (Text* t = captionText.get()) t->text = o ? o->text : std::string();
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : std::string();
        i->SetEnabled(o && !o->image.empty());
    }
}

bool Dropdown::IsExpanded() const {
    return static_cast<bool>(list_);
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas, not under this object, so disabling the
    // control wouldn't take them along.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

// Does nothing when closed. Dropping the references at once makes IsExpanded false right away,
// even if the objects are removed later, so Show may follow in the same frame.
void Dropdown::Hide() {
    if (GameObject* l = list_.get()) engine::Destroy(l);
    if (GameObject* b = blocker_.get()) engine::Destroy(b);
    list_.reset();
    blocker_.reset();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    auto* self = GetComponent<RectTransform>();
    Canvas* canvas = nullptr;
    for (Transform* t = transform(); t && !canvas; t = t->parent())
        canvas = t->gameObject()->GetComponent<Canvas>();
    if (!self || !canvas) {
        Log::Error("Dropdown '" + gameObject()->name + "' is not on a canvas; it cannot open");
        return;
    }
    Canvas* root = canvas->rootCanvas();
    auto* rootRect = root->GetComponent<RectTransform>();
    if (!rootRect) return;
    root->UpdateRootRect();

    // The control's corners in the root canvas's space (origin at its pivot).
    Vector3 corners[4];
    self->GetWorldCorners(corners);
    // Measuring in the root canvas's own space gives the width and height in the units its
    // children use. Corners 0 and 2 are bottom left and top right.
    const Matrix4x4 toRoot = root->transform()->worldToLocalMatrix();
    const Vector3 bl = toRoot.MultiplyPoint(corners[0]), tr = toRoot.MultiplyPoint(corners[2]);
    const float width = tr.x - bl.x;
    const float rowHeight = itemHeight > 0 ? itemHeight : tr.y - bl.y;
    const float listHeight = rowHeight * static_cast<float>(options.size());
    const Rect area = rootRect->rect();
    // With the area's bottom at -300 and the control's at -100, five rows of 30 end at -250 and
    // fit below; eight end at -340, so the list opens upwards.
    const bool below = bl.y - listHeight >= area.yMin();
    const Vector2 center = area.center();

    Ref<Dropdown> owner(this);
    GameObject* blocker = GameObject::Create("Blocker", root->transform());
    // Anchors 0 to 1 with no size difference stretch the blocker over the whole root. Its clear
    // colour has alpha 0, so EmitUI leaves it out of the draw list.
    AddRect(blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddSortingCanvas(blocker, kBlockerOrder);
    blocker->AddComponent<Image>()->color = Color::clear();
    auto* close = blocker->AddComponent<Button>();
    close->transition = Selectable::Transition::None;
    close->onClick.AddListener([owner] {
        if (Dropdown* d = owner.get()) d->Hide();
    });

    GameObject* list = GameObject::Create("Dropdown List", root->transform());
    // Anchored to the root's centre, hence the subtraction of `center`. The pivot is the edge that
    // touches the control: the top edge at bl.y when opening down, the bottom edge at tr.y when
    // opening up.
    AddRect(list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, below ? 1.0f : 0.0f}, {width, listHeight},
            {(bl.x + tr.x) * 0.5f - center.x, (below ? bl.y : tr.y) - center.y});
    AddSortingCanvas(list, kListOrder);
    auto* background = list->AddComponent<Image>();
    background->sprite = listSprite;
    background->color = listColor;
    background->type = listSprite.empty() ? ImageType::Simple : ImageType::Sliced;

    const Text* caption = captionText.get();
    const int fontSize = itemFontSize > 0 ? itemFontSize : (caption ? caption->fontSize : 32);
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), list->transform());
        // Rows hang from the list's top edge: with height 30, row 2 sits at -60.
        AddRect(item, {0, 1}, {1, 1}, {0.5f, 1}, {0, rowHeight},
                {0, -rowHeight * static_cast<float>(i)});
        auto* bg = item->AddComponent<Image>();
        bg->color = static_cast<int>(i) == value_ ? selectedItemColor : itemColor;
        auto* pick = item->AddComponent<Button>();
        const int index = static_cast<int>(i);
        pick->onClick.AddListener([owner, index] {
            if (Dropdown* d = owner.get()) {
                // Closes first, so that onValueChanged listeners find the dropdown closed and can
                // open it again.
                d->Hide();
                d->SetValue(index);
            }
        });
        GameObject* label = GameObject::Create("Item Label", item->transform());
        // The negative size difference insets the label by 20 on both sides: a row 200 wide leaves
        // 160 for text.
        AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-2 * kLabelPadding, 0}, {0, 0});
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->fontSize = fontSize;
        text->color = itemTextColor;
        text->alignment = caption ? caption->alignment : TextAnchor::MiddleLeft;
        text->font = caption ? caption->font : std::string();
        // Lets clicks on the text reach the row's button.
        text->raycastTarget = false;
    }
    // Stored last, so IsExpanded turns true only once the list is complete.
    list_ = list;
    blocker_ = blocker;
}

}  // namespace engine
