#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

// Holds the container under which every rocket, bomb and ball shot of the skill
// cards is made: its own transform, on the lane field.
class SelectObjManager : public engine::Component {
public:
    ~SelectObjManager() override;

    static SelectObjManager* Instance();

    engine::Ref<engine::Transform> skillDragParent;

    void Awake() override;

private:
    static inline engine::Ref<SelectObjManager> instance_;
};
