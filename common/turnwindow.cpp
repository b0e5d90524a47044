#include "turnwindow.h"

#include "errorreport.h"

#include <QShowEvent>

void TurnWindow::reject()
{
}

void TurnWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded([this] { FormActivate(); });
}
