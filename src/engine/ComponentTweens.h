#pragma once

#include "Math.h"
#include "Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

// Tweens of the visual components, bound to the component (they die with it).
// A null component logs and gives no tween.

// Alpha of a canvas group (the whole subtree fades).
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
// Alpha of an image's or a text's colour.
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOFade(SpriteRenderer* renderer, float endAlpha, float duration);
Tween DOColor(Graphic* graphic, Color end, float duration);
Tween DOColor(SpriteRenderer* renderer, Color end, float duration);
// The shown part of a filled image; the end is clamped to 0..1.
Tween DOFillAmount(Image* image, float end, float duration);

}  // namespace engine
