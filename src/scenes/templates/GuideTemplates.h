#pragma once

namespace scenes {

// Registers the tutorial's templates: the overlay "Prefabs/UI/NoviceGuidePanel" and
// the finger "Prefabs/Effect/FingerAnim" it puts on board targets.
void RegisterGuideTemplates();

}  // namespace scenes
