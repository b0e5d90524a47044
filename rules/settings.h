#pragma once

#include "dicemethod.h"

// One choice of the settings menu.
enum class Setting {
    TwoSeats,
    ThreeSeats,
    Computer,
    DiceApplication,
    DiceInteractive,
    DiceUser,
    AutoFirstThrow,
    Scoring1,
    Scoring2,
    Scoring3,
    Scoring4,
};

constexpr int kSettings = static_cast<int>(Setting::Scoring4) + 1;

constexpr Setting scoringSetting(int mode)
{
    return static_cast<Setting>(static_cast<int>(Setting::Scoring1) + mode - 1);
}

constexpr int scoringModeOf(Setting setting)
{
    return static_cast<int>(setting) - static_cast<int>(Setting::Scoring1) + 1;
}

constexpr Setting diceMethodSetting(DiceMethod method)
{
    switch (method) {
    case DiceMethod::Interactive:
        return Setting::DiceInteractive;
    case DiceMethod::User:
        return Setting::DiceUser;
    case DiceMethod::Application:
        break;
    }
    return Setting::DiceApplication;
}
