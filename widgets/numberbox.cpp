#include "numberbox.h"

#include "styling.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

void setNumber(QLineEdit *box, std::int32_t value)
{
    box->setText(QString::number(value));
}

void setSumColour(QLineEdit *box, SumColour colour)
{
    if (colour == SumColour::Default) {
        box->setPalette(QPalette()); // back to the inherited palette
        return;
    }
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour == SumColour::Lime ? QColor(0, 255, 0) : QColor(255, 0, 0));
    // Dark text on both: the style's own may be light.
    palette.setColor(QPalette::Text, textOnLight());
    box->setPalette(palette);
}
