#pragma once

class QString;
class QWidget;

// What a screen reader is told. Orca speaks a control's name and description when the focus
// arrives at it; a later change of them it drops (Orca 43 with Qt 6.4) or says beside whatever
// else is said (Orca 48 with Qt 6.8). So what belongs to a control is its description, said at
// the focus, and what happens while the focus stays put is announced.

// Sets what a screen reader says of a control beside its name, when that changes. Qt tells the
// screen reader of every change itself: a text set again unchanged would be said again.
void describe(QWidget *control, const QString &description);

// Sets news as what a screen reader says of control (as describe() does), and once the focus has
// come to the control and moved on, the shorter later: news is heard once, not at every return
// of the focus (after the help or a message closes). Where the screen reader is at the control
// already, it hears no description: later is set, and news is the caller's to announce.
void describeOnce(QWidget *control, const QString &news, const QString &later);

// Whether the screen reader's focus is at control: the keyboard's focus, or where that was last
// while nothing has it. Giving the focus back to it there is no news to the screen reader.
bool screenReaderIsAt(const QWidget *control);

// Says text at once, without moving the focus: a throw that has ended, a refused key. It cuts
// off whatever the screen reader was saying, so one event is one sentence. The same sentence
// again within a moment is not said twice. Nothing happens while no screen reader listens.
void announce(const QString &text);

// Says text once the focus change under way has been spoken (a menu that closes gives the focus
// back, and the screen reader would cut the sentence off with that). A later call replaces a
// sentence still waiting.
void announceAfterFocusMoves(const QString &text);
