#include "styling.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

void setPixelFont(QWidget *widget, int pixels, bool bold, bool underline)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    widget->setFont(font);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

QColor cream()
{
    return {255, 251, 240};
}

void removeTitleBarButtons(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}
