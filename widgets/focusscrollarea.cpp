#include "focusscrollarea.h"

#include <QApplication>

FocusScrollArea::FocusScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

FocusScrollArea::~FocusScrollArea()
{
    // The controls being deleted hand the focus on; there is no area left to follow it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void FocusScrollArea::follow(QWidget *now)
{
    if (now && widget() && widget()->isAncestorOf(now)) {
        const QPoint centre = now->mapTo(widget(), now->rect().center());
        ensureVisible(centre.x(), centre.y(), now->width() / 2 + 8, now->height() / 2 + 8);
    }
}
