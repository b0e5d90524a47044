#pragma once

class QString;
class QWidget;

// Sets what a screen reader says of a control beside its name, when that changes. Qt tells the
// screen reader of every change itself: a text set again unchanged would be said again.
void describe(QWidget *control, const QString &description);
