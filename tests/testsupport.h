#pragma once

#include "game.h"
#include "kuzwindows.h"
#include "throwsheet.h"
#include "turnsource.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QRect>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TfDice;
class TfDice2;

// Runs action on the next modal window of type Window, once it is up. Arm it before the click
// that opens the window, and let it run with waitForModalActions() after the click.
template<typename Window>
void whenModal(std::function<void(Window *)> action)
{
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("whenModal"));
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(window);
            if (window->isVisible()) { // a failed step must not leave the test hanging
                qWarning("a modal window was left open; closing it");
                window->accept();
            }
        }
    });
    poll->start();
}

// Drops the actions of whenModal that no window has come up for.
void cancelWhenModal();

// Runs the event loop until every action of whenModal has run and no dice window is open any
// more (the turn has ended); false when that did not happen within the time.
bool waitForModalActions(int timeoutMs = 20000);

// Answers every message box that comes up while it lives, and keeps what each one said.
class MessageCatcher
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString informativeText;
    };

    MessageCatcher();
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    // What was said so far, the messages open now included: they open modal to their window
    // and leave the handler that opened them, which has ended by the time this is asked.
    const std::vector<Message> &messages();
    void clear() { m_messages.clear(); }

private:
    void answerOpenMessages();

    QPointer<QTimer> m_poll;
    std::vector<Message> m_messages;
};

// Finds a named control of a window, failing the test if it is missing.
template<typename Control>
Control *control(const QObject *window, const char *name)
{
    auto *found = window->findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("control %s not found", name);
    return found;
}

// The program's windows, made afresh for every test function with the table shown and active
// and the generator seeded. A test class derives from it; its own init() may replace this one.
class TableFixture : public QObject
{
    Q_OBJECT

protected:
    void openWindows();
    void closeWindows();
    // The windows in language from now on: the translations installed before go, and the
    // windows, which read their texts when they are made, are made again.
    void speak(const QString &language);

    TfKuz *table() const { return windows.fKuz.get(); }
    QAction *item(const char *name) const;
    QPushButton *button(const char *name) const;
    QPushButton *roll(int seat) const;
    QLineEdit *box(const char *name) const;
    QLineEdit *nameBox(int seat) const;
    QLineEdit *score(int seat) const;
    QLineEdit *points(int seat) const;
    // Plays turns with scripted sheets until seat has thrown sheet with total; the seats
    // before it throw three ones.
    void playScripted(int seat, const Pips &sheet, int total);

    KuzWindows windows;

private Q_SLOTS:
    void init() { openWindows(); }
    void cleanup() { closeWindows(); }
};

// Turns scripted by the test, instead of the dice windows and the computer: each press of a
// roll button takes the next sheet.
class ScriptedTurns : public TurnSource
{
public:
    void add(const ThrowSheet &sheet) { m_sheets.push_back(sheet); }
    void takeTurn(const Game &game) override;
    const std::vector<int> &seatsAsked() const { return m_seats; }

private:
    std::deque<ThrowSheet> m_sheets;
    std::vector<int> m_seats;
};

// Whether a label's text, laid out as the label lays it out, fits the label.
bool captionFits(const QLabel *label);

// Where each named control lies in window.
QHash<QString, QRect> places(const QWidget *window);

// One row for each language the game speaks, in a column "language" (for a test's _data()).
void addLanguageRows();

// Removes every translation installed: the texts fall back to German, the game's own.
void dropTranslations();

// A dice method by the name the tests' tables give it: "application", "interactive", "user".
DiceMethod methodNamed(const QString &name);

// A seat's name as the table's game holds it (what a refused entry brings back).
QString storedName(const TfKuz *table, int seat);

// Steps the rolling window's animation as its timer would: one tick.
class RollingWindowDriver
{
public:
    static void tick(TfDice *dice);
    // From now on the window's "application" throws show these faces, throw by throw, at every
    // tick; each throw uses as many dice as it lists faces.
    static void scriptThrows(TfDice *dice, const std::vector<std::vector<int>> &throws);
};

// What a screen reader's bridge is sent while this lives: Qt's accessibility is switched on, as
// a screen reader would, and each event is kept with what its control said at that moment.
class AccessibilityRecorder
{
public:
    struct Event
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString name;
        QString description;
        QAccessible::Role role = QAccessible::NoRole;
        QString announcement; // what an announcement says
    };

    AccessibilityRecorder();
    ~AccessibilityRecorder();
    AccessibilityRecorder(const AccessibilityRecorder &) = delete;
    AccessibilityRecorder &operator=(const AccessibilityRecorder &) = delete;

    const std::vector<Event> &events() const { return m_events; }
    // The events of one type, each as "name: description"; only those of window and its
    // controls where a window is given.
    QStringList said(QAccessible::Event type, const QWidget *window = nullptr) const;
    // What was announced without the focus moving, in order.
    QStringList announced() const;
    // How many events of type came from object.
    int count(QAccessible::Event type, const QObject *object) const;
    void clear() { m_events.clear(); }

private:
    static void record(QAccessibleEvent *event);
    std::vector<Event> m_events;
};

// Steps the rolling window's animation until the throw under way ends; returns the ticks used.
int finishThrow(TfDice *dice, int maxTicks = 1000);

// Plays one turn in the rolling window, which must be shown: the first throw with three dice
// (started here unless it already rolls), then one throw for each entry of laterDice with that
// many dice, then "Fertig".
void playRollingTurn(TfDice *dice, const std::vector<int> &laterDice = {3, 3});

// Types text as key presses, any Unicode character included (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget *widget, const QString &text);

// Types one entry per die box of the entry window ("" leaves a box alone) and presses "Fertig".
void typeEntries(TfDice2 *entry, const std::vector<QString> &boxes);

// The pips that an image of a die shows, by its picture; 0 when it is empty.
int pipsShown(const QLabel *image);

// The pips that a seat's dice grid shows, [throw][die], 0 for a hidden or empty image, as a
// screen reader is told.
Pips pipsOnTable(const QObject *table, int seat);

// A folder with the dice pictures as the test wants them, entered for the life of the object.
class PictureFolder
{
public:
    PictureFolder();
    ~PictureFolder();
    PictureFolder(const PictureFolder &) = delete;
    PictureFolder &operator=(const PictureFolder &) = delete;

    QString dicesPath() const;
    void restore();            // all six pictures as shipped
    void remove(int pips);     // one picture missing
    void removeAll();
    void replace(int pips, const QByteArray &content);

    // The ways a picture file can go wrong.
    enum class Fault { Missing, Empty, NotAJpeg, Folder, Unreadable };
    void damage(int pips, Fault fault);

private:
    QString m_previous;
    QString m_root;
};
