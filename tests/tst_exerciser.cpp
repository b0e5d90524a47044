// A seeded random player: tens of thousands of presses, menu commands, typed names and pips,
// closes and broken picture files, in any order, on the real windows. After every action the
// game's promises are checked. Replay a failure with KUZ_SEED=<seed>; soak with
// KUZ_ACTIONS=<count>.

#include "dicepicture.h"
#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_help.h"
#include "kuz_main.h"
#include "kuzwindows.h"
#include "random.h"
#include "testsupport.h"

#include <QAction>
#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <random>

namespace {

const QStringList kMenuItems{"mGameNew", "mGameExit", "mSettingsPlayers2", "mSettingsPlayers3",
                             "mSettingsPlayersComputer", "mSettingsDicesApp", "mSettingsDicesInt",
                             "mSettingsDicesReal", "mSettingsDicesAuto", "mSettingsEval1", "mSettingsEval2",
                             "mSettingsEval3", "mSettingsEval4", "mHelpHelp", "mHelpAbout"};
const QStringList kNames{"", "Computer", "computer", " Computer", "Spieler 1", "Spieler 2", "Spieler 3",
                         "Anna", "Ben", "Zoë", "🎲"};
const QString kCharacters = QStringLiteral("1234567890 aZ.-ä５🎲");

// Roll1: a press of seat 1's button; Seat1Done: a dice window of seat 1's closed, which shows
// the turn and the round's points before it goes.
enum class Kind { Other, Roll1, Seat1Done, NewGame };

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class Exerciser : public QObject
{
public:
    Exerciser(KuzWindows &windows, std::uint32_t seed, int actions, PictureFolder &folder)
        : w(windows)
        , rng(seed)
        , target(actions)
        , pictures(folder)
    {
    }

    // Runs until the number of actions is reached or a promise is broken; returns the failure.
    QString run()
    {
        QTimer::singleShot(0, [this] { step(); });
        loop.exec();
        return failure;
    }

    int actionsDone() const { return done; }

private:
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    TfKuz *table() { return w.fKuz.get(); }

    void step()
    {
        if (finished)
            return;
        // The next step is due before this one acts: if this action opens a modal window, the
        // window's own event loop runs the next steps.
        QTimer::singleShot(0, [this] { step(); });
        if (stopping) {
            if (closeEverything()) {
                finished = true;
                loop.quit();
            }
            return;
        }
        const int number = ++done;
        const Kind kind = act();
        check(kind, number);
        if (!failure.isEmpty() || done >= target)
            stopping = true;
    }

    // Closes whatever is open; true when nothing modal is left.
    bool closeEverything()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
        else if (auto *dice = qobject_cast<TfDice *>(modal))
            finishTurn(dice);
        else if (auto *entry = qobject_cast<TfDice2 *>(modal))
            finishTurn(entry);
        else
            return true;
        return false;
    }

    // Keys go to the focused control of the window they are typed in, as a person's would.
    static QWidget *keyTarget(QWidget *window)
    {
        return window->focusWidget() ? window->focusWidget() : window;
    }

    // Ends a turn the way a person must: throw until "Fertig" may be pressed, then press it.
    void finishTurn(TfDice *dice)
    {
        auto *roll = control<QPushButton>(dice, "btRoll");
        auto *doneButton = control<QPushButton>(dice, "btDone");
        finishThrow(dice);
        for (int throws = 0; !doneButton->isEnabled() && throws < 4; ++throws) {
            roll->click();
            finishThrow(dice);
        }
        doneButton->click();
    }

    void finishTurn(TfDice2 *entry)
    {
        for (const char *name : {"edDice11", "edDice12", "edDice13", "edDice21", "edDice31"}) {
            auto *box = control<QLineEdit>(entry, name);
            if (box->text().isEmpty())
                typeText(box, QStringLiteral("3"));
        }
        control<QPushButton>(entry, "btDone")->click();
    }

    Kind act()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            note(QStringLiteral("answer \"%1\"").arg(box->text()));
            const int key = std::array{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}[static_cast<std::size_t>(pick(3))];
            if (chance(50))
                box->button(QMessageBox::Ok)->click();
            else
                QTest::keyClick(box, Qt::Key(key));
            return Kind::Other;
        }
        const bool seat1Throws = table()->game().currentSeat() == 1;
        const auto closing = [seat1Throws](const QWidget *window, Kind kind) {
            return seat1Throws && !window->isVisible() ? Kind::Seat1Done : kind;
        };
        if (auto *dice = qobject_cast<TfDice *>(modal))
            return closing(dice, actOnDice(dice));
        if (auto *entry = qobject_cast<TfDice2 *>(modal))
            return closing(entry, actOnEntry(entry));
        if (modal) {
            failure = QStringLiteral("an unexpected modal window: ") + modal->metaObject()->className();
            return Kind::Other;
        }
        return actOnTable();
    }

    Kind actOnTable()
    {
        activateTable();
        const int choice = pick(100);
        if (choice < 30) {
            const int seat = 1 + pick(3);
            auto *button = control<QPushButton>(table(), QByteArray("btRoll" + QByteArray::number(seat)).constData());
            noteSource(seat, button);
            note(QStringLiteral("press btRoll%1").arg(seat));
            const int showsBefore = diceWindowShows;
            const bool turnOfSeat1 = seat == 1 && button->isEnabled();
            if (button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
            roll1Completed = turnOfSeat1 && table()->game().currentSeat() == 2;
            roll1ByComputer = diceWindowShows == showsBefore;
            return seat == 1 ? Kind::Roll1 : Kind::Other;
        }
        if (choice < 50) {
            const QString name = kMenuItems[pick(kMenuItems.size())];
            QAction *item = control<QAction>(table(), name.toLatin1().constData());
            note(name);
            item->trigger();
            if (name == QStringLiteral("mGameExit"))
                table()->show(); // the player starts the game again
            return Kind::NewGame;
        }
        if (choice < 75) {
            typeName();
            return Kind::Other;
        }
        if (choice < 83) {
            const int key = std::array{Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}[static_cast<std::size_t>(pick(4))];
            QWidget *focus = keyTarget(table());
            note(QStringLiteral("key %1 on %2").arg(key).arg(focus->objectName()));
            const bool presses = key != Qt::Key_Tab && key != Qt::Key_Escape;
            for (int seat = 1; seat <= 3; ++seat)
                if (presses && focus->objectName() == QStringLiteral("btRoll%1").arg(seat))
                    noteSource(seat, focus);
            const bool pressesRoll1 = presses && focus->objectName() == QStringLiteral("btRoll1");
            const int showsBefore = diceWindowShows;
            const bool turnOfSeat1 = pressesRoll1 && focus->isEnabled();
            QTest::keyClick(focus, Qt::Key(key));
            roll1Completed = turnOfSeat1 && table()->game().currentSeat() == 2;
            roll1ByComputer = diceWindowShows == showsBefore;
            return pressesRoll1 ? Kind::Roll1 : Kind::Other;
        }
        if (choice < 88) {
            note(QStringLiteral("close help or table"));
            if (w.fHelp->isVisible())
                chance(50) ? control<QPushButton>(w.fHelp.get(), "btClose")->click() : void(w.fHelp->close());
            else if (chance(20)) {
                table()->close();
                table()->show();
            }
            return Kind::Other;
        }
        damagePictures();
        return Kind::Other;
    }

    // A person's click on the table makes it the active window first (a window manager would
    // also hand it back when a message closes; offscreen there is none).
    void activateTable()
    {
        if (!table()->isActiveWindow()) {
            table()->activateWindow();
            // The platform hands the activation back as a queued event: take it now, as a click would.
            QWindowSystemInterface::flushWindowSystemEvents();
        }
    }

    // Where the dice of a seat's press come from: the rolling window or the computer, or real dice.
    void noteSource(int seat, const QWidget *button)
    {
        if (button->isEnabled())
            source[static_cast<std::size_t>(seat - 1)] =
                table()->game().diceMethod() == DiceMethod::User && !(seat == 1 && computerPlays()) ? 'u' : 'r';
    }

    void typeName()
    {
        const int seat = 1 + pick(3);
        QLineEdit *box = control<QLineEdit>(table(), QByteArray("edPlayer" + QByteArray::number(seat)).constData());
        if (!box->isEnabled())
            return;
        box->setFocus();
        activateTable(); // leaving another box may have brought up a message
        if (chance(70))
            box->selectAll();
        if (chance(60)) {
            const QString name = kNames[pick(kNames.size())];
            if (name.isEmpty())
                QTest::keyClick(box, Qt::Key_Backspace);
            typeText(box, name);
        } else {
            for (int n = 1 + pick(4); n > 0; --n)
                typeText(box, QString(kCharacters.at(pick(kCharacters.size()))));
        }
        const int ending = pick(3);
        note(QStringLiteral("typed \"%1\" into seat %2, ending %3").arg(box->text()).arg(seat).arg(ending));
        switch (ending) {
        case 0:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 1: {
            activateTable();
            const int other = 1 + (seat + pick(2)) % 3;
            control<QLineEdit>(table(), QByteArray("edPlayer" + QByteArray::number(other)).constData())->setFocus();
            break;
        }
        default:
            break; // left in the box for now
        }
    }

    void damagePictures()
    {
        note(QStringLiteral("damage pictures"));
        if (chance(60)) {
            pictures.restore();
            return;
        }
        const auto fault = static_cast<PictureFolder::Fault>(pick(4)); // all but unreadable: root reads anything
        pictures.damage(1 + pick(6), fault);
    }

    Kind actOnDice(TfDice *dice)
    {
        const int choice = pick(100);
        note(QStringLiteral("dice window %1").arg(choice));
        if (choice < 45) {
            for (int n = 1 + pick(12); n > 0; --n)
                RollingWindowDriver::tick(dice);
        } else if (choice < 60) {
            QTest::mouseClick(control<QPushButton>(dice, "btRoll"), Qt::LeftButton);
        } else if (choice < 64) {
            QTest::mouseClick(control<QPushButton>(dice, "btStop"), Qt::LeftButton);
        } else if (choice < 74) {
            QTest::mouseClick(control<QPushButton>(dice, "btDone"), Qt::LeftButton);
        } else if (choice < 86) {
            QTest::mouseClick(control<QRadioButton>(dice, QByteArray("rbDices" + QByteArray::number(1 + pick(3))).constData()),
                              Qt::LeftButton);
        } else if (choice < 92) {
            const int key = std::array{Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}[static_cast<std::size_t>(pick(4))];
            note(QStringLiteral("key %1 on %2").arg(key).arg(keyTarget(dice)->objectName()));
            QTest::keyClick(keyTarget(dice), Qt::Key(key));
        } else if (choice < 96) {
            dice->close();
        } else {
            damagePictures();
        }
        return Kind::Other;
    }

    Kind actOnEntry(TfDice2 *entry)
    {
        const int choice = pick(100);
        note(QStringLiteral("entry window %1").arg(choice));
        const auto box = [&](int t, int d) {
            return control<QLineEdit>(entry, QByteArray("edDice" + QByteArray::number(t) + QByteArray::number(d)).constData());
        };
        if (choice < 45) {
            QLineEdit *field = box(1 + pick(4), 1 + pick(3));
            field->setFocus();
            if (chance(50))
                field->selectAll();
            typeText(field, QString(kCharacters.at(pick(kCharacters.size()))));
        } else if (choice < 55) {
            QLineEdit *field = box(1 + pick(4), 1 + pick(3));
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (choice < 58) {
            QLineEdit *field = box(1 + pick(4), 1 + pick(3));
            field->setFocus();
            QGuiApplication::clipboard()->setText(chance(50) ? QStringLiteral("4") : QStringLiteral("45"));
            QTest::keySequence(field, QKeySequence::Paste);
        } else if (choice < 70) {
            // A child who knows the rules: a whole turn in order.
            for (const auto &[t, d] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}}) {
                box(t, d)->setFocus();
                box(t, d)->selectAll();
                typeText(box(t, d), QString::number(1 + pick(6)));
            }
        } else if (choice < 85) {
            QTest::mouseClick(control<QPushButton>(entry, "btDone"), Qt::LeftButton);
        } else if (choice < 93) {
            const int key = std::array{Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape}[static_cast<std::size_t>(pick(3))];
            QTest::keyClick(keyTarget(entry), Qt::Key(key));
        } else {
            entry->close();
        }
        return Kind::Other;
    }

    bool computerPlays()
    {
        return control<QLineEdit>(table(), "edPlayer1")->text() == QStringLiteral("Computer");
    }

    void fail(int number, const QString &what)
    {
        if (failure.isEmpty())
            failure = QStringLiteral("action %1: %2\nlast actions:\n  %3").arg(number).arg(what, trail.join(QStringLiteral("\n  ")));
    }

    void note(const QString &what)
    {
        trail << QStringLiteral("%1 %2").arg(done).arg(what);
        if (trail.size() > 40)
            trail.removeFirst();
    }

    void check(Kind kind, int number)
    {
        // Exactly one roll button is enabled, seat iPlayer's.
        int enabled = 0;
        for (int s = 1; s <= 3; ++s)
            if (control<QPushButton>(table(), QByteArray("btRoll" + QByteArray::number(s)).constData())->isEnabled()) {
                ++enabled;
                if (s != table()->game().currentSeat())
                    fail(number, QStringLiteral("seat %1's button is enabled on seat %2's turn").arg(s).arg(table()->game().currentSeat()));
            }
        if (enabled != 1)
            fail(number, QStringLiteral("%1 roll buttons are enabled").arg(enabled));

        // Every round sum shown is the pips shown; grids of program dice fill from the left and the top.
        for (int s = 1; s <= 3; ++s) {
            const Pips pips = pipsOnTable(table(), s);
            const QString sum = control<QLineEdit>(table(), QByteArray("edScore" + QByteArray::number(s)).constData())->text();
            if (!sum.isEmpty() && sum.toInt() != sumOfPips(pips))
                fail(number, QStringLiteral("seat %1 shows %2 but its dice add up to %3").arg(s).arg(sum).arg(sumOfPips(pips)));
            if (source[static_cast<std::size_t>(s - 1)] != 'r')
                continue;
            bool rowEnded = false;
            for (const auto &row : pips) {
                const bool thrown = row[0] != 0;
                if (thrown && rowEnded)
                    fail(number, QStringLiteral("seat %1 shows a throw after an empty row").arg(s));
                rowEnded |= !thrown;
                if ((row[1] != 0 && row[0] == 0) || (row[2] != 0 && row[1] == 0))
                    fail(number, QStringLiteral("seat %1 shows a die right of an empty place").arg(s));
            }
        }

        // Points change only at the end of seat 1's turn, and never go down within a game.
        std::array<QString, 3> points;
        bool allEmpty = true;
        for (int s = 1; s <= 3; ++s) {
            points[static_cast<std::size_t>(s - 1)] = control<QLineEdit>(table(), QByteArray("edTotal" + QByteArray::number(s)).constData())->text();
            allEmpty &= points[static_cast<std::size_t>(s - 1)].isEmpty();
        }
        if (points != lastPoints && !(allEmpty && kind == Kind::NewGame)) {
            if (kind != Kind::Roll1 && kind != Kind::Seat1Done)
                fail(number, QStringLiteral("the points changed outside the end of a round: %1 %2 %3").arg(points[0], points[1], points[2]));
            for (std::size_t i = 0; i < 3; ++i)
                if (points[i].toInt() < lastPoints[i].toInt())
                    fail(number, QStringLiteral("seat %1's points went down").arg(i + 1));
        }
        lastPoints = points;

        // No tick reaches a hidden rolling window.
        if (!w.fDice->isVisible() && control<QTimer>(w.fDice, "tiRoll")->isActive())
            fail(number, QStringLiteral("the rolling window's timer runs while it is hidden"));

        // Each group of settings has exactly one mark, and the rolling window one dice count.
        const auto marks = [&](const QStringList &items) {
            int n = 0;
            for (const QString &item : items)
                n += control<QAction>(table(), item.toLatin1().constData())->isChecked() ? 1 : 0;
            return n;
        };
        if (marks({"mSettingsPlayers2", "mSettingsPlayers3"}) != 1
            || marks({"mSettingsDicesApp", "mSettingsDicesInt", "mSettingsDicesReal"}) != 1
            || marks({"mSettingsEval1", "mSettingsEval2", "mSettingsEval3", "mSettingsEval4"}) != 1)
            fail(number, QStringLiteral("a group of settings has not exactly one mark"));
        int radios = 0;
        for (int n = 1; n <= 3; ++n)
            radios += control<QRadioButton>(w.fDice, QByteArray("rbDices" + QByteArray::number(n)).constData())->isChecked() ? 1 : 0;
        if (radios != 1)
            fail(number, QStringLiteral("%1 dice counts are checked").arg(radios));

        // The computer's mark, seat 1's box and button agree; the box may differ only while a
        // person is still typing in it (leaving the box checks the name).
        const bool mark = control<QAction>(table(), "mSettingsPlayersComputer")->isChecked();
        auto *seat1 = control<QLineEdit>(table(), "edPlayer1");
        if (mark != seat1->isReadOnly()
            || control<QPushButton>(table(), "btRoll1")->text() != (mark ? QStringLiteral("Würfelt...") : QStringLiteral("Würfeln!"))
            || (table()->focusWidget() != seat1 && mark != computerPlays()))
            fail(number, QStringLiteral("seat 1 is half computer, half person: mark %1, box \"%2\", read-only %3, button \"%4\"")
                             .arg(mark).arg(seat1->text()).arg(seat1->isReadOnly())
                             .arg(control<QPushButton>(table(), "btRoll1")->text()));
        // A seat-1 turn that went through was the computer's exactly when the mark was set.
        if (kind == Kind::Roll1 && roll1Completed && roll1ByComputer != mark)
            fail(number, QStringLiteral("seat 1 was played by the %1 with the mark %2")
                             .arg(roll1ByComputer ? QStringLiteral("computer") : QStringLiteral("person")).arg(mark));

        // Error reports never pile up.
        QStringList boxes;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible())
                boxes << box->text();
        if (boxes.size() > 1)
            fail(number, QStringLiteral("message boxes open at once: %1").arg(boxes.join(QStringLiteral(" / "))));
    }

    KuzWindows &w;
    std::mt19937 rng;
    int target;
    PictureFolder &pictures;
    int done = 0;
    bool stopping = false;
    bool finished = false;
    QString failure;
    QEventLoop loop;
    std::array<QString, 3> lastPoints;
    std::array<char, 3> source{'r', 'r', 'r'};
    QStringList trail;
    int diceWindowShows = 0;
    bool roll1Completed = false;
    bool roll1ByComputer = false;

public:
    // Counts the showings of the dice windows.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++diceWindowShows;
        return false;
    } // where each seat's dice came from: 'r' program, 'u' real dice
};

class TestExerciser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomPlayKeepsEveryPromise();
};

void TestExerciser::randomPlayKeepsEveryPromise()
{
    // The offscreen platform's notes on window hints would drown the report.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith(QStringLiteral("This plugin does not support")))
            previous(type, context, message);
    });

    const auto seed = static_cast<std::uint32_t>(envNumber("KUZ_SEED", 20261215));
    const int actions = envNumber("KUZ_ACTIONS", 20000);
    qInfo("seed %u, %d actions (replay with KUZ_SEED=%u)", seed, actions, seed);

    QApplication::setQuitOnLastWindowClosed(false); // "Verlassen" is followed by a new start
    PictureFolder pictures;
    KuzWindows windows = createWindows();
    Random::seed(seed);
    // The exerciser ticks the animation itself, so a run replays exactly from its seed.
    control<QTimer>(windows.fDice, "tiRoll")->blockSignals(true);
    windows.fKuz->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.fKuz.get()));

    Exerciser exerciser(windows, seed, actions, pictures);
    windows.fDice->installEventFilter(&exerciser);
    windows.fDice2->installEventFilter(&exerciser);
    const QString failure = exerciser.run();
    if (!failure.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
    QVERIFY(exerciser.actionsDone() >= actions);
}

QTEST_MAIN(TestExerciser)
#include "tst_exerciser.moc"
