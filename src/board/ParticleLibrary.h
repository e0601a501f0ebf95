#pragma once

#include <string>

#include "engine/Component.h"

// The board's particle templates, by template path: the blast of a cube of each
// colour, and the hurt burst handed to attackers. By default each is
// "Prefabs/Effect/" followed by its own name.
class ParticleLibrary : public engine::Component {
public:
    std::string CubeYellowParticle = "Prefabs/Effect/CubeYellowParticle";
    std::string CubeBlueParticle = "Prefabs/Effect/CubeBlueParticle";
    std::string CubeGreenParticle = "Prefabs/Effect/CubeGreenParticle";
    std::string CubeRedParticle = "Prefabs/Effect/CubeRedParticle";
    std::string AttackerHurtParticle = "Prefabs/Effect/AttackerHurtParticle";
};
