#include "settingsmenu.h"

#include "game.h"
#include "gamereport.h"
#include "settingwords.h"

#include <QAction>
#include <QMenu>

SettingsMenu::SettingsMenu(const Items &items, QObject *parent)
    : QObject(parent)
    , m_items(items)
{
    for (int i = 0; i < kSettings; ++i) {
        const auto setting = static_cast<Setting>(i);
        connect(item(setting), &QAction::triggered, this, [this, setting] { Q_EMIT chosen(setting); });
        // Their explanations are tips too, in every menu that holds them.
        for (QObject *shownIn : item(setting)->associatedObjects())
            if (auto *menu = qobject_cast<QMenu *>(shownIn))
                menu->setToolTipsVisible(true);
    }
}

void SettingsMenu::show(const Game &game)
{
    item(Setting::TwoSeats)->setChecked(game.seats() == 2);
    item(Setting::ThreeSeats)->setChecked(game.seats() == 3);
    item(Setting::Computer)->setChecked(game.computerPlays());
    for (const DiceMethod method : {DiceMethod::Application, DiceMethod::Interactive, DiceMethod::User})
        item(diceMethodSetting(method))->setChecked(game.diceMethod() == method);
    item(Setting::AutoFirstThrow)->setChecked(game.autoFirstThrow());
    for (int mode = 1; mode <= kScoringModes; ++mode) {
        item(scoringSetting(mode))->setChecked(game.scoringMode() == mode);
        item(scoringSetting(mode))->setEnabled(game.scoringModeAvailable(mode));
    }
    // Each says what it does, on the status line while it is pointed at and as its tip; a rule
    // that needs three seats says so while it is greyed.
    for (int i = 0; i < kSettings; ++i) {
        const auto setting = static_cast<Setting>(i);
        item(setting)->setStatusTip(settingExplanation(setting, game));
        item(setting)->setToolTip(item(setting)->statusTip());
    }
}

QString SettingsMenu::chosenInWords(Setting setting, const Game &game) const
{
    QString group;
    for (const QObject *shownIn : item(setting)->associatedObjects())
        if (const auto *menu = qobject_cast<const QMenu *>(shownIn))
            group = captionInWords(menu->title());
    return settingConfirmation(setting, game, captionInWords(item(setting)->text()), group);
}
