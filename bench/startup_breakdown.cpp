// Where the game's start-up goes, from main() to the table's first painted frame: the steps of
// app/main.cpp one by one, each window's creation on its own, showing, and the first paint.
// (The window icon and Qt's own translation come after the first frame, so they are not here.)
// The end point of bench/run.sh --startup is the window's first expose, which the X server sends
// once the window shown is mapped: the first paint answers it, so is not counted there.
// Prints one line per step with its milliseconds. Run under callgrind, each step is also dumped
// on its own (named as the step), so that bench/report.py can count its instructions and name
// what they went to: a count that holds on a busy machine, where milliseconds do not.

#include "firstpaint.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "language.h"
#include "random.h"
#include "styling.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>

#include <fontconfig/fontconfig.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {
QElapsedTimer sinceMain;
std::vector<std::pair<const char *, double>> steps;
double last = 0;

void step(const char *name)
{
    const double now = double(sinceMain.nsecsElapsed()) / 1e6;
    steps.emplace_back(name, now - last);
    CALLGRIND_DUMP_STATS_AT(name);
    last = double(sinceMain.nsecsElapsed()) / 1e6; // the dump is not the next step's
}
} // namespace

int main(int argc, char *argv[])
{
    sinceMain.start();
    std::jthread fontconfig([] { FcInit(); }); // as main.cpp: the font caches read meanwhile
    QApplication app(argc, argv);
    step("QApplication");
    installGameTranslation(app, languageFor(QLocale::system().uiLanguages()));
    step("the game's translation");
    Random::seed(1);
    installGameStyle();
    step("the game's style");
    fontconfig.join();
    step("waiting for fontconfig's start");
    {
        // What every Qt window pays once: the style, the palette and the font database.
        QLabel first(QStringLiteral("Kullerzahl."));
        first.fontMetrics().horizontalAdvance(first.text());
    }
    step("first widget (style, fonts)");

    auto table = std::make_unique<TfKuz>();
    step("table created (form, looks, new game)");
    auto *dice = new TfDice(table.get());
    step("rolling window created");
    auto help = std::make_unique<TfHelp>();
    step("help window created");
    auto *dice2 = new TfDice2(table.get());
    step("entry window created");
    table->setWindows(dice, help.get(), dice2);

    const FirstPaint paint(table.get(), [] { QApplication::exit(0); });
    table->show();
    step("table shown (native window, icon, map)");
    QApplication::exec();
    step("event loop to the first paint");

    double total = 0;
    for (const auto &[name, ms] : steps) {
        std::printf("%-45s %7.2f ms\n", name, ms);
        total += ms;
    }
    std::printf("%-45s %7.2f ms\n", "main() to the first painted frame", total);
    return 0;
}
