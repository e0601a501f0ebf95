/*
 * Turns the ad enums into fixed text, such as the placement name BaseAdSdk writes to its log. The
 * views returned point at string literals, so they stay valid for the whole run and need no
 * copying.
 */
#include "ads/AdTypes.h"

std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::EngineAdsSdk:
            return "EngineAdsSdk";
        case AdType::GoogleAdSdk:
            return "GoogleAdSdk";
        case AdType::UnionAdSdk:
            return "UnionAdSdk";
        case AdType::GDTAdSdk:
            return "GDTAdSdk";
        case AdType::VungleAdSdk:
            return "VungleAdSdk";
    }
    // A value without an enumerator, such as one cast from 9, falls out of the switch and gets
    // this text.
    return "?";
}

std::string_view AdPlayTypeName(AdPlayType type) {
    switch (type) {
        case AdPlayType::None:
            return "None";
        case AdPlayType::Banner:
            return "Banner";
        case AdPlayType::Insert:
            return "Insert";
        case AdPlayType::Reward:
            return "Reward";
    }
    return "?";
}

std::string_view AdResultTypeName(AdResultType type) {
    switch (type) {
        case AdResultType::Reward:
            return "Reward";
        case AdResultType::Close:
            return "Close";
        case AdResultType::Skipped:
            return "Skipped";
        case AdResultType::Click:
            return "Click";
        case AdResultType::Failed:
            return "Failed";
        case AdResultType::Play:
            return "Play";
    }
    return "?";
}
