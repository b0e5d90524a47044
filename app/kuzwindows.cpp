#include "kuzwindows.h"

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "textboxaccess.h"

KuzWindows createWindows()
{
    installTextBoxAccess();
    KuzWindows windows;
    windows.fKuz = std::make_unique<TfKuz>();
    windows.fDice = new TfDice(windows.fKuz.get());
    windows.fHelp = std::make_unique<TfHelp>();
    windows.fDice2 = new TfDice2(windows.fKuz.get());
    windows.fKuz->setWindows(windows.fDice, windows.fHelp.get(), windows.fDice2);
    return windows;
}
