#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"

// A floating health bar that follows its anchor (an attacker's "HpParent") over
// the lane field: a background, a fill for the value left, the value as a number
// and, on bars that have one, a name.
class BaseBar : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> imgBarGray;
    engine::Ref<engine::SpriteRenderer> imgBarForward;
    // The shield's share of the health fill, drawn lighter at its right end (bars
    // whose template has "HpBar/imgBarShield").
    engine::Ref<engine::SpriteRenderer> imgBarShield;
    engine::Ref<engine::TextMesh> barTipText;
    engine::Ref<engine::TextMesh> barNameText;
    engine::Ref<engine::Transform> rootTrans;
    engine::Ref<engine::Transform> rect;
    bool isDynamic = false;
    float maxVal = 0;
    float curVal = 0;

    void LateUpdate() override;

    void Init(engine::Transform* rootTr, int val, const std::string& BarName);
    virtual void InitDynamicBarInfo(engine::Transform* tran, float val, const std::string& name);
    virtual void InitStaticBarInfo(float val, const std::string& name);
    // `type` only names how the change is shown; every change shows the same.
    virtual void ReduceBarValue(float val, int type);
    virtual void CloseHpBarShow();
    virtual void setHpBarShow();
    virtual void SetTauntState(bool state) { (void)state; }

    // How much of the value left is shield; shown as the lighter end of the fill.
    void SetShieldValue(float shield);

    // The shown part of the health fill, 0 to 1.
    float ForwardFill() const { return forwardFill_; }
    // The shown part of the shield segment, 0 to 1 of the full bar.
    float ShieldFill() const { return shieldFill_; }

private:
    void SetForwardFill(float amount);
    void SetFillsShown(bool shown);

    void LayOutShield();

    float forwardFill_ = 1;
    float shieldVal_ = 0;
    float shieldFill_ = 0;
    // The width of the full health fill, read from its picture at Init.
    float fullWidth_ = 0;
    float fullCentreX_ = 0;
};
