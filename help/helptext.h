#pragma once

#include <QString>

// The game's manual as the help window shows it, one paragraph a line.
QString helpText();
