#pragma once

#include "kuz_main.h"

#include <memory>

class TfDice;
class TfDice2;
class TfHelp;

// The program's four windows. They live for the whole run; the table owns the other three.
struct KuzWindows
{
    std::unique_ptr<TfKuz> fKuz;
    TfDice *fDice = nullptr;
    TfHelp *fHelp = nullptr;
    TfDice2 *fDice2 = nullptr;
};

// Creates the windows in the order the game needs: the table first (its creation starts a new
// game before the others exist), then the rolling window, the help window, the entry window.
KuzWindows createWindows();
