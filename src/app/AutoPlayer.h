#pragma once

#include <vector>

#include "types/SkillCardType.h"

class Board;
class Cell;

namespace app {

// The built-in player of headless runs: whenever touch is enabled it makes the best
// move, at most one tap every `tapInterval` game seconds, like a quick human player.
//
// The best move is the one that hits the most board items:
//  - a cube group hits its cubes and the obstacles it touches, and scores besides
//    each bullet it sends up a lane that still has hit points to take there, worth
//    1 with the lane's front attacker at the top and up to 2 at the barrier;
//  - a special item fired alone hits its area;
//  - a combined blast (two rockets, rocket and bomb, two bombs, two balls) hits the
//    combination's area around the tapped cell plus the members gathered into it;
//  - a ball conversion hits the areas of all the bombs it makes, or, for rockets,
//    whose direction is drawn at random, the smaller of the all-columns and all-rows
//    cover; plus the members.
// A special item (or combination) is tapped when it would hit more than the best
// group; the player then waits for the board to settle (nothing falling, no cell
// waiting to be filled) before tapping it, since firing stops the falls until it is
// over and its area is fixed when it is tapped. Every member of a touching group of
// special items is weighed as the tapped cell. Ties go to the first candidate in row
// order (rows from the bottom, X from the left); a group wins ties against special
// items.
//
// Cards: the player holds its cards while the field is calm and fires one, at most
// once a second (the hand's mask), when an attacker has come within kNearBarrier of
// the foot of its lane, when kCrowd or more attackers are on the field, or at once
// while a boss is on the field. It fires the card that counts most (combined cards
// before single ones), the earliest stack in the row among equals.
//
// The casual player (Bot::Casual) stands for a relaxed human instead: once touch is
// enabled it takes a reaction time of kReactionMin to kReactionMax seconds, then taps
// one of the larger moves at random (any group, or special item once the board has
// settled, hitting at least kLargeShare of the best one's items). It keeps its cards
// until an attacker is within kLateBarrier of the barrier, or a boss has been on the
// field for kBossPatience seconds, and fires the first stack of its hand, at most one
// every kCasualCardInterval seconds. Its draws go through engine::Random, so the
// run's seed replays it.
class AutoPlayer {
public:
    enum class Bot { Greedy, Casual };
    static constexpr float kTapInterval = 0.3f;
    static constexpr float kCardInterval = 1.0f;
    static constexpr float kNearBarrier = 1.5f;
    static constexpr int kCrowd = 6;
    static constexpr float kReactionMin = 0.5f;
    static constexpr float kReactionMax = 1.2f;
    static constexpr float kLargeShare = 0.6f;
    static constexpr float kLateBarrier = 0.6f;
    static constexpr float kBossPatience = 8.0f;
    static constexpr float kCasualCardInterval = 2.0f;

    explicit AutoPlayer(Bot bot = Bot::Greedy) : bot_(bot) {}
    Bot bot() const { return bot_; }

    // One stack of the hand as the player sees it.
    struct HeldStack {
        SkillCardType kind;
        int count;
    };
    // The kind of card to fire now from the hand's stacks (in row order), or None.
    SkillCardType ChooseCard(const std::vector<HeldStack>& hand, float now);
    // Whether the field calls for a card now (see above).
    static bool FieldNeedsCard();

    // The cell to tap now, or none.
    Cell* ChooseTap(const Board& board, float now);

    // The largest group's tapped cell on this board, or none when no group of two exists.
    static Cell* BestGroupCell(const Board& board, int* groupSize = nullptr);
    // The group whose tap scores the most (its hits plus the bullets worth firing, as
    // above), or none; `score` gets that score.
    static Cell* BestFightingGroupCell(const Board& board, float* score = nullptr);
    // The items a tap on this group's cell hits (the group and the obstacles it
    // touches); 0 when it is not a group.
    static int GroupHitCount(const Board& board, Cell* cell);
    // The special item whose tap hits the most items, or none when there is none.
    static Cell* BestSpecialCell(const Board& board, int* hitCount = nullptr);
    // The items a tap on the special item in `cell` hits, as weighed above; 0 when the
    // cell holds no special item.
    static int SpecialHitCount(const Board& board, Cell* cell);
    // Nothing is falling or rising and no cell is waiting to be filled.
    static bool BoardSettled(const Board& board);

private:
    Cell* ChooseCasualTap(const Board& board, float now);
    SkillCardType ChooseCasualCard(const std::vector<HeldStack>& hand, float now);

    Bot bot_;
    float lastTap_ = -1e9f;
    float lastCard_ = -1e9f;
    float tapAt_ = -1;  // the casual player's next tap once its reaction time is over
    float bossSince_ = -1;
};

}  // namespace app
