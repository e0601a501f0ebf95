#pragma once

#include <string>

#include "engine/Component.h"

// The board's pictures: sprite paths, one per look. The scene may point any of
// them elsewhere; by default each is "Textures/Item/" followed by its own name.
class ImageLibrary : public engine::Component {
public:
    std::string GreenCubeSprite = "Textures/Item/GreenCubeSprite";
    std::string GreenCubeSprite5 = "Textures/Item/GreenCubeSprite5";
    std::string GreenCubeBombHintSprite = "Textures/Item/GreenCubeBombHintSprite";
    std::string GreenCubeSprite9 = "Textures/Item/GreenCubeSprite9";
    std::string GreenBallCubeSprite = "Textures/Item/GreenBallCubeSprite";
    std::string YellowCubeSprite = "Textures/Item/YellowCubeSprite";
    std::string YellowCubeSprite5 = "Textures/Item/YellowCubeSprite5";
    std::string YellowCubeBombHintSprite = "Textures/Item/YellowCubeBombHintSprite";
    std::string YellowCubeSprite9 = "Textures/Item/YellowCubeSprite9";
    std::string YellowBallCubeSprite = "Textures/Item/YellowBallCubeSprite";
    std::string BlueCubeSprite = "Textures/Item/BlueCubeSprite";
    std::string BlueCubeSprite5 = "Textures/Item/BlueCubeSprite5";
    std::string BlueCubeBombHintSprite = "Textures/Item/BlueCubeBombHintSprite";
    std::string BlueCubeSprite9 = "Textures/Item/BlueCubeSprite9";
    std::string BlueBallCubeSprite = "Textures/Item/BlueBallCubeSprite";
    std::string RedCubeSprite = "Textures/Item/RedCubeSprite";
    std::string RedCubeSprite5 = "Textures/Item/RedCubeSprite5";
    std::string RedCubeBombHintSprite = "Textures/Item/RedCubeBombHintSprite";
    std::string RedCubeSprite9 = "Textures/Item/RedCubeSprite9";
    std::string RedBallCubeSprite = "Textures/Item/RedBallCubeSprite";
    std::string BombSprite = "Textures/Item/BombSprite";
    std::string RocketUpSprite = "Textures/Item/RocketUpSprite";
    std::string RocketDownSprite = "Textures/Item/RocketDownSprite";
    std::string RocketLeftSprite = "Textures/Item/RocketLeftSprite";
    std::string RocketRightSprite = "Textures/Item/RocketRightSprite";
    std::string BalloonSprite = "Textures/Item/BalloonSprite";
    std::string CrateLayer1Sprite = "Textures/Item/CrateLayer1Sprite";
    std::string CrateLayer2Sprite = "Textures/Item/CrateLayer2Sprite";
    std::string CrateLayer3Sprite = "Textures/Item/CrateLayer3Sprite";
    std::string ZombieSprite = "Textures/Item/ZombieSprite";
    std::string BasketSprite = "Textures/Item/BasketSprite";
    std::string RollingLog1Sprite = "Textures/Item/RollingLog1Sprite";
    std::string SteelBlockSprite = "Textures/Item/SteelBlockSprite";
    std::string BlankSprite = "Textures/Item/BlankSprite";
    std::string ShoesSprite = "Textures/Item/ShoesSprite";
    std::string MilkCarton1Sprite = "Textures/Item/MilkCarton1Sprite";
    std::string MilkCarton2Sprite = "Textures/Item/MilkCarton2Sprite";
    std::string MilkCarton3Sprite = "Textures/Item/MilkCarton3Sprite";
    std::string DandelionSprite = "Textures/Item/DandelionSprite";
    std::string Red_ColorPlankSprite = "Textures/Item/Red_ColorPlankSprite";
    std::string Red_ColorBalloonSprite = "Textures/Item/Red_ColorBalloonSprite";
    std::string Green_ColorPlankSprite = "Textures/Item/Green_ColorPlankSprite";
    std::string Green_ColorBalloonSprite = "Textures/Item/Green_ColorBalloonSprite";
    std::string Blue_ColorPlankSprite = "Textures/Item/Blue_ColorPlankSprite";
    std::string Blue_ColorBalloonSprite = "Textures/Item/Blue_ColorBalloonSprite";
    std::string Yellow_ColorPlankSprite = "Textures/Item/Yellow_ColorPlankSprite";
    std::string Yellow_ColorBalloonSprite = "Textures/Item/Yellow_ColorBalloonSprite";
    std::string PopSprite = "Textures/Item/PopSprite";
    std::string RollingLog2Sprite = "Textures/Item/RollingLog2Sprite";
    std::string RollingLog3Sprite = "Textures/Item/RollingLog3Sprite";
    std::string CockhorseSprite = "Textures/Item/CockhorseSprite";
};
