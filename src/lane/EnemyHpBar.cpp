/*
 * Switches a bar's taunt picture; a bar without that child ignores the call.
 */
#include "lane/EnemyHpBar.h"

#include "engine/GameObject.h"

void EnemyHpBar::SetTauntState(bool state) {
    if (engine::Transform* taunt = transform()->Find("TauntImg"))
        taunt->gameObject()->SetActive(state);
}
