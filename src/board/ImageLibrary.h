/*
 * Holds one path string per board look and has no behaviour of its own. ItemFactory reads the
 * members while it builds an item or panel, the colour sets through pointers to members and the
 * rest by name. A path changed before that moment is the one the new item gets.
 */
#pragma once

#include <string>

#include "engine/Component.h"

// The board's pictures: sprite paths, one per look. The scene may point any of
// them elsewhere; by default each is kFolder followed by its own name.
class ImageLibrary : public engine::Component {
public:
    // The defaults below spell the folder out in full, so changing this constant alone leaves them
    // as they are.
    static constexpr const char* kFolder = "Textures/Board/";

    // The four colours repeat the same five looks. ItemFactory ties each set together in LooksOf,
    // so a new colour needs all five here plus a plank, a balloon and a particle.
    std::string GreenCubeSprite = "Textures/Board/GreenCubeSprite";
    // Fills the `six` slot of the factory's colour looks, while the bomb hint picture fills
    // `seven`.
    std::string GreenCubeSprite5 = "Textures/Board/GreenCubeSprite5";
    std::string GreenCubeBombHintSprite = "Textures/Board/GreenCubeBombHintSprite";
    std::string GreenCubeSprite9 = "Textures/Board/GreenCubeSprite9";
    std::string GreenBallCubeSprite = "Textures/Board/GreenBallCubeSprite";
    std::string YellowCubeSprite = "Textures/Board/YellowCubeSprite";
    std::string YellowCubeSprite5 = "Textures/Board/YellowCubeSprite5";
    std::string YellowCubeBombHintSprite = "Textures/Board/YellowCubeBombHintSprite";
    std::string YellowCubeSprite9 = "Textures/Board/YellowCubeSprite9";
    std::string YellowBallCubeSprite = "Textures/Board/YellowBallCubeSprite";
    std::string BlueCubeSprite = "Textures/Board/BlueCubeSprite";
    std::string BlueCubeSprite5 = "Textures/Board/BlueCubeSprite5";
    std::string BlueCubeBombHintSprite = "Textures/Board/BlueCubeBombHintSprite";
    std::string BlueCubeSprite9 = "Textures/Board/BlueCubeSprite9";
    std::string BlueBallCubeSprite = "Textures/Board/BlueBallCubeSprite";
    // Also the picture of a ball cube that has no colour.
    std::string RedCubeSprite = "Textures/Board/RedCubeSprite";
    std::string RedCubeSprite5 = "Textures/Board/RedCubeSprite5";
    std::string RedCubeBombHintSprite = "Textures/Board/RedCubeBombHintSprite";
    std::string RedCubeSprite9 = "Textures/Board/RedCubeSprite9";
    std::string RedBallCubeSprite = "Textures/Board/RedBallCubeSprite";
    std::string BombSprite = "Textures/Board/BombSprite";
    std::string RocketUpSprite = "Textures/Board/RocketUpSprite";
    std::string RocketDownSprite = "Textures/Board/RocketDownSprite";
    std::string RocketLeftSprite = "Textures/Board/RocketLeftSprite";
    std::string RocketRightSprite = "Textures/Board/RocketRightSprite";
    std::string BalloonSprite = "Textures/Board/BalloonSprite";
    // The factory hands the crate layers over in the order 3, 1, 2, with layer 3 as the locked
    // look.
    std::string CrateLayer1Sprite = "Textures/Board/CrateLayer1Sprite";
    std::string CrateLayer2Sprite = "Textures/Board/CrateLayer2Sprite";
    std::string CrateLayer3Sprite = "Textures/Board/CrateLayer3Sprite";
    std::string ZombieSprite = "Textures/Board/ZombieSprite";
    std::string BasketSprite = "Textures/Board/BasketSprite";
    // Stands for all three log types when a picture is asked for by type alone.
    std::string RollingLog1Sprite = "Textures/Board/RollingLog1Sprite";
    std::string SteelBlockSprite = "Textures/Board/SteelBlockSprite";
    std::string BlankSprite = "Textures/Board/BlankSprite";
    std::string ShoesSprite = "Textures/Board/ShoesSprite";
    // The cartons are handed over in the same 3, 1, 2 order as the crate layers.
    std::string MilkCarton1Sprite = "Textures/Board/MilkCarton1Sprite";
    std::string MilkCarton2Sprite = "Textures/Board/MilkCarton2Sprite";
    std::string MilkCarton3Sprite = "Textures/Board/MilkCarton3Sprite";
    std::string DandelionSprite = "Textures/Board/DandelionSprite";
    // Planks and balloons are picked by the colour in the item's info, not by the item type alone.
    std::string Red_ColorPlankSprite = "Textures/Board/Red_ColorPlankSprite";
    std::string Red_ColorBalloonSprite = "Textures/Board/Red_ColorBalloonSprite";
    std::string Green_ColorPlankSprite = "Textures/Board/Green_ColorPlankSprite";
    std::string Green_ColorBalloonSprite = "Textures/Board/Green_ColorBalloonSprite";
    std::string Blue_ColorPlankSprite = "Textures/Board/Blue_ColorPlankSprite";
    std::string Blue_ColorBalloonSprite = "Textures/Board/Blue_ColorBalloonSprite";
    std::string Yellow_ColorPlankSprite = "Textures/Board/Yellow_ColorPlankSprite";
    std::string Yellow_ColorBalloonSprite = "Textures/Board/Yellow_ColorBalloonSprite";
    std::string PopSprite = "Textures/Board/PopSprite";
    // Given to each single part of the log, as are the next two pictures to theirs.
    std::string RollingLog2Sprite = "Textures/Board/RollingLog2Sprite";
    std::string RollingLog3Sprite = "Textures/Board/RollingLog3Sprite";
    std::string CockhorseSprite = "Textures/Board/CockhorseSprite";
};
