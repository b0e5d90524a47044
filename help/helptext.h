#pragma once

#include <QStringList>

// The game's manual, line by line, as the help window shows it.
QStringList helpLines();
