#pragma once

#include "lane/BaseBar.h"

// The bar of attackers ("EntityBar/HpBarEnemy") and bosses ("EntityBar/HpBarBoss").
class EnemyHpBar : public BaseBar {
public:
    // Shows or hides the child "TauntImg".
    void SetTauntState(bool state) override;
};
