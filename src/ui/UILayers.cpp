/*
 * Maps layer values to container names and builds those containers under the canvas. The name is
 * the only link between the two sides: BuildUILayers creates objects under it and UIMgr::GetLayer
 * later searches by it, both through UILayerName.
 */
#include "ui/UILayers.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

const char* UILayerName(UILayers layer) {
    switch (layer) {
        case UILayers::UILT_Default:
            return "UILT_Default";
        case UILayers::UILT_Background:
            return "UILT_Background";
        case UILayers::UILT_View:
            return "UILT_View";
        case UILayers::UILT_Popout:
            return "UILT_Popout";
        case UILayers::UILT_GuideView:
            return "UILT_GuideView";
        case UILayers::UILT_Loading:
            return "UILT_Loading";
    }
    // Reached only by a value that matches none of the enumerators, such as a cast integer.
    return "UILT_Default";
}

void BuildUILayers(engine::Transform* canvas) {
    if (!canvas) {
        engine::Log::Error("BuildUILayers: no canvas to put the layers under");
        return;
    }
    // Containers go after whatever the canvas already holds, back to front.
    for (UILayers layer : kAllUILayers) {
        engine::Transform* tr = canvas->Find(UILayerName(layer));
        if (!tr) tr = engine::GameObject::Create(UILayerName(layer), canvas)->transform();
        auto* rt = tr->gameObject()->GetComponent<engine::RectTransform>();
        if (!rt) rt = tr->gameObject()->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        // Moving each container to the end in turn leaves the six last, in array order, even if
        // some already existed in another order.
        tr->SetAsLastSibling();
    }
}
