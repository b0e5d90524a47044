// Where the game's start-up goes, from main() to the table's first painted frame: the steps of
// app/main.cpp one by one, each window's creation on its own, showing, and the first paint.
// (The window icon and Qt's own translation come after the first frame, so they are not here.)
// Prints one line per step with its milliseconds.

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

#include <cstdio>
#include <memory>
#include <vector>

namespace {
QElapsedTimer sinceMain;
std::vector<std::pair<const char *, double>> steps;
double last = 0;

void step(const char *name)
{
    const double now = double(sinceMain.nsecsElapsed()) / 1e6;
    steps.emplace_back(name, now - last);
    last = now;
}
} // namespace

int main(int argc, char *argv[])
{
    sinceMain.start();
    QApplication app(argc, argv);
    step("QApplication");
    installGameTranslation(app, languageFor(QLocale::system().uiLanguages()));
    step("the game's translation");
    Random::seed(1);
    installGameStyle();
    step("the game's style");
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
