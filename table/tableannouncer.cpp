#include "tableannouncer.h"

#include "screenreader.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <utility>

TableAnnouncer::TableAnnouncer(QMenuBar *bar, std::function<QPushButton *()> buttonToThrow,
                               std::function<QString()> prompt, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_buttonToThrow(std::move(buttonToThrow))
    , m_prompt(std::move(prompt))
{
    connect(qApp, &QApplication::focusChanged, this, &TableAnnouncer::followFocus);
}

TableAnnouncer::~TableAnnouncer()
{
    // No table left to follow the focus through the controls being deleted.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TableAnnouncer::tell(const QString &words)
{
    m_menuTold = true;
    announceAfterFocusMoves(words);
}

void TableAnnouncer::confirmSetting(const QString &words)
{
    // Said in one sentence once the menu has closed: the button the focus returns to does not
    // tell the game's state before it, only after the focus has been elsewhere.
    describeOnce(m_buttonToThrow(), QString(), m_prompt());
    tell(words);
}

void TableAnnouncer::describeTurn(QPushButton *button, const QString &news)
{
    describeOnce(button, m_quietButton == button ? QString() : news, m_prompt());
}

bool TableAnnouncer::inMenu(const QWidget *widget) const
{
    return widget && (widget == m_bar || qobject_cast<const QMenu *>(widget));
}

void TableAnnouncer::followFocus(QWidget *old, QWidget *now)
{
    QPushButton *button = m_buttonToThrow();
    if (inMenu(now) && old == button) {
        m_quietButton = button;
        m_menuTold = false;
        // Once the menu has told the screen reader where the focus went: a change of the button
        // before that reaches it as one of the control it is at, which it cannot say.
        QTimer::singleShot(0, button, [this, button] {
            if (m_quietButton == button)
                describe(button, QString());
        });
        return;
    }
    if (!m_quietButton || !inMenu(old) || inMenu(now))
        return;
    QTimer::singleShot(0, this, [this, back = now == m_quietButton.data()] {
        const QPointer<QPushButton> left = std::exchange(m_quietButton, nullptr);
        if (!left || m_menuTold)
            return; // the command said what it did; the prompt waits for the next visit
        const QString prompt = m_prompt();
        describe(left, prompt);
        if (back)
            announceAfterFocusMoves(prompt);
    });
}
