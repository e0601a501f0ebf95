/*
 * Builds fades, colour changes and fills for visual components on top of DOValue. Each function
 * checks its pointer, then passes DOValue the component to bind to, a getter, a setter, the end
 * value and the duration. The functions keep no state of their own; the lambdas read and write the
 * component's fields directly.
 */
#include "ComponentTweens.h"

#include "CanvasGroup.h"
#include "Graphic.h"
#include "Image.h"
#include "Log.h"
#include "SpriteRenderer.h"
#include "TweenShortcuts.h"

namespace engine {

// The getters and setters hold plain pointers: a bound tween never calls them
// once its component is gone.

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
    // The check must come before the lambdas are built, because they dereference the captured
    // pointer without testing it. The caller gets a default Tween back.
    if (!group) {
        Log::Error("DOFade: no canvas group to fade");
        return {};
    }
    return DOValue(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha,
        duration);
}

Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
    if (!graphic) {
        Log::Error("DOFade: no graphic to fade");
        return {};
    }
    // Only the alpha channel is read and written, so red, green and blue can be changed by other
    // code while the fade runs.
    return DOValue(
        graphic, [graphic] { return graphic->color.a; },
        [graphic](float a) { graphic->color.a = a; }, endAlpha, duration);
}

Tween DOFade(SpriteRenderer* renderer, float endAlpha, float duration) {
    if (!renderer) {
        Log::Error("DOFade: no sprite renderer to fade");
        return {};
    }
    return DOValue(
        renderer, [renderer] { return renderer->color.a; },
        [renderer](float a) { renderer->color.a = a; }, endAlpha, duration);
}

Tween DOColor(Graphic* graphic, Color end, float duration) {
    if (!graphic) {
        Log::Error("DOColor: no graphic to colour");
        return {};
    }
    // The whole colour is written, alpha included, so a DOFade running on the same graphic would
    // compete with this tween for alpha. To change only the tint, pass an end colour with the
    // current alpha.
    return DOValue(
        graphic, [graphic] { return graphic->color; }, [graphic](Color c) { graphic->color = c; },
        end, duration);
}

Tween DOColor(SpriteRenderer* renderer, Color end, float duration) {
    if (!renderer) {
        Log::Error("DOColor: no sprite renderer to colour");
        return {};
    }
    return DOValue(
        renderer, [renderer] { return renderer->color; },
        [renderer](Color c) { renderer->color = c; }, end, duration);
}

Tween DOFillAmount(Image* image, float end, float duration) {
    if (!image) {
        Log::Error("DOFillAmount: no image to fill");
        return {};
    }
    // An end of 1.5 becomes 1 and -0.2 becomes 0. The clamp covers only the end value; the getter
    // returns fillAmount as it stands.
    return DOValue(
        image, [image] { return image->fillAmount; }, [image](float f) { image->fillAmount = f; },
        Mathf::Clamp01(end), duration);
}

}  // namespace engine
