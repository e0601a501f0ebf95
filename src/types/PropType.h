#pragma once

// What a prop received from the shop or an activity does at once, by the `type` of
// its table record (props whose `useType` is 0 go into the bag instead).
namespace PropType {
constexpr int EngryPack = 2;  // energy rises by the pack's `prop_num`
constexpr int ScoreBuff = 3;  // timed: a won level's score is multiplied
constexpr int EngryBuff = 4;  // timed: starting a level spends no energy
constexpr int PropBuff = 5;   // timed: every level start places its props
}  // namespace PropType

// The bag props that are placed on the board at level start.
namespace BoardProp {
constexpr int Rocket = 1;
constexpr int Bomb = 2;
constexpr int BallCube = 3;
}  // namespace BoardProp
