#include "describe.h"

#include <QString>
#include <QWidget>

void describe(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}
