// Press to end of an "application" throw under a real event loop, and the gaps between ticks.
// Prints one line: throws, median and worst deviation from 1100 ms, worst tick gap (ms).

#include "kuz_dice.h"
#include "kuzwindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int throws = argc > 1 ? std::atoi(argv[1]) : 24;
    KuzWindows windows = createWindows();
    TfDice *dice = windows.fDice;
    auto *timer = dice->findChild<QTimer *>(QStringLiteral("tiRoll"));
    auto *roll = dice->findChild<QPushButton *>(QStringLiteral("btRoll"));
    auto *done = dice->findChild<QPushButton *>(QStringLiteral("btDone"));
    auto *oneDie = dice->findChild<QRadioButton *>(QStringLiteral("rbDices1"));

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = -1;
    double worstGap = 0;
    QObject::connect(timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            worstGap = std::max(worstGap, (now - lastTick) / 1e6);
        lastTick = now;
    });

    std::vector<double> durations;
    dice->setDiceMethod(DiceMethod::Application);
    dice->setAutoThrow(false);
    dice->show();
    while (int(durations.size()) < throws) {
        if (!roll->isEnabled()) { // a turn is over: start the next one
            done->click();
            dice->show();
        }
        lastTick = -1;
        const qint64 pressed = clock.nsecsElapsed();
        roll->click();
        QEventLoop loop;
        QObject::connect(timer, &QTimer::timeout, &loop, [&] {
            if (!timer->isActive())
                loop.quit();
        });
        loop.exec();
        durations.push_back((clock.nsecsElapsed() - pressed) / 1e6);
        oneDie->click(); // keeps most turns under 21, so they last four throws
    }

    std::vector<double> deviations;
    for (const double d : durations)
        deviations.push_back(std::abs(d - 1100.0));
    std::sort(durations.begin(), durations.end());
    const double median = durations[durations.size() / 2];
    const double worst = *std::max_element(deviations.begin(), deviations.end());
    std::printf("%zu %.2f %.2f %.2f\n", durations.size(), median - 1100.0, worst, worstGap);
    return 0;
}
