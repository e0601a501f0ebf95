/*
 * Shows one obstacle kind with its running count; Init finds the parts and sets the picture, then
 * AddObatacleNum raises the number.
 */
#include "ui/ObstacleItem.h"

#include <string>

#include "board/ItemFactory.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"

void ObstacleItem::Init(ItemType _itemType) {
    itemType = _itemType;
    obstacleImage = gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* t = transform()->Find(kNumTextPath))
        obstacleNumTxt = t->gameObject()->GetComponent<engine::Text>();
    if (engine::Image* image = obstacleImage.get()) {
        if (std::optional<std::string> sprite = ItemFactory::GetItemTypeSprite(_itemType)) {
            image->sprite = *sprite;
        } else {
            engine::Log::Warning(std::string("ObstacleItem: no picture for ") +
                                 ToString(_itemType));
        }
    }
    // The count starts at 0, so a new item shows 1; calling Init again would add one more.
    AddObatacleNum();
}

void ObstacleItem::AddObatacleNum() {
    obstacleNum += 1;
    // Counting goes on even when there is no text object to show it.
    if (engine::Text* text = obstacleNumTxt.get()) text->text = std::to_string(obstacleNum);
}
