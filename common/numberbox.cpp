#include "numberbox.h"

#include "decimal.h"
#include "errorreport.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

std::int32_t numberIn(const QLineEdit *box)
{
    const QString text = box->text();
    if (const auto value = parseDecimal(text.toStdU16String()))
        return *value;
    throw KuzError(QStringLiteral("„%1“ ist keine gültige Zahl.").arg(text));
}

std::int32_t pointsIn(const QLineEdit *box)
{
    return box->text().isEmpty() ? 0 : numberIn(box);
}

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
    box->setPalette(palette);
}
