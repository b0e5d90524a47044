#pragma once

#include "kuz_help.h"
#include "kuz_main.h"

#include <memory>

class TfDice;
class TfDice2;

// The program's four windows. They live for the whole run. The table owns the dice windows,
// which stay above it; the help window is a window of its own that the table may cover.
struct KuzWindows
{
    std::unique_ptr<TfHelp> fHelp;
    std::unique_ptr<TfKuz> fKuz;
    TfDice *fDice = nullptr;
    TfDice2 *fDice2 = nullptr;
};

// Creates the windows in the order the game needs: the table first (its creation starts a new
// game before the others exist), then the rolling window, the help window, the entry window.
KuzWindows createWindows();
