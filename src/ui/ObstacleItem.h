#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "types/ItemEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One obstacle counter of the HUD's top bar: the kind's picture and how many of it
// were destroyed in the level.
class ObstacleItem : public engine::Component {
public:
    static constexpr const char* kNumTextPath = "obstacleNumText";

    engine::Ref<engine::Image> obstacleImage;
    engine::Ref<engine::Text> obstacleNumTxt;
    int obstacleNum = 0;
    ItemType itemType = ItemType::None;

    // Shows the kind's picture and counts its first destroyed item.
    void Init(ItemType _itemType);
    void AddObatacleNum();
};
