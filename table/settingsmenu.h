#pragma once

#include "settings.h"

#include <QObject>

#include <array>

class Game;
class QAction;

// The settings menu's items, one for each setting of the game: checked and greyed as the game
// stands, each saying what it does, and telling which was chosen.
class SettingsMenu : public QObject
{
    Q_OBJECT

public:
    using Items = std::array<QAction *, kSettings>; // in the order of Setting
    SettingsMenu(const Items &items, QObject *parent);

    QAction *item(Setting setting) const { return m_items[static_cast<std::size_t>(setting)]; }
    // Marks, greyed rules and tips as the game stands.
    void show(const Game &game);
    // What a screen reader is told once the setting is chosen, with the captions as shown.
    QString chosenInWords(Setting setting, const Game &game) const;

Q_SIGNALS:
    void chosen(Setting setting);

private:
    Items m_items;
};
