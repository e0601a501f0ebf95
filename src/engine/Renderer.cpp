/*
 * Keeps each renderer listed for the scene walk from construction to destruction, and caches the
 * number behind its sorting layer name.
 */
#include "Renderer.h"

#include "SortingLayer.h"

namespace engine {

Renderer::Renderer() {
    SetVisual(this);
    detail::EnsureVisualModules();
    detail::RegisterDrawable(detail::DrawableRoot::Renderer, this);
}

Renderer::~Renderer() {
    detail::UnregisterDrawable(detail::DrawableRoot::Renderer, this);
}

int Renderer::sortingLayerValue() const {
    // sortingLayerName is a public field, so a change to it shows only by comparison with the
    // cached copy.
    if (cachedLayerGeneration_ != SortingLayer::generation() ||
        cachedLayerName_ != sortingLayerName) {
        cachedLayerValue_ = SortingLayer::GetLayerValueFromName(sortingLayerName);
        cachedLayerName_ = sortingLayerName;
        cachedLayerGeneration_ = SortingLayer::generation();
    }
    return cachedLayerValue_;
}

}  // namespace engine
