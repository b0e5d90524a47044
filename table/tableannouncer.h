#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QMenuBar;
class QPushButton;
class QWidget;

// What the table tells a screen reader beyond what its controls say as the focus reaches them.
// A command's words come first once its menu has closed: the roll button that the keyboard left
// for the menu bar keeps its prompt back meanwhile, and says it after the menu only where the
// command had nothing to tell.
class TableAnnouncer : public QObject
{
    Q_OBJECT

public:
    // buttonToThrow: the enabled roll button; prompt: whose turn it is, in words.
    TableAnnouncer(QMenuBar *bar, std::function<QPushButton *()> buttonToThrow, std::function<QString()> prompt,
                   QObject *parent);
    ~TableAnnouncer() override;

    // Says what a command did, once the focus change under way has been spoken.
    void tell(const QString &words);
    // Says what a setting did; the button to throw then says only the prompt.
    void confirmSetting(const QString &words);
    // What the button to throw says as the focus reaches it: the news of the last turn once,
    // then the prompt; nothing while it holds the prompt back for the menu.
    void describeTurn(QPushButton *button, const QString &news);

private:
    void followFocus(QWidget *old, QWidget *now);
    bool inMenu(const QWidget *widget) const;

    QPointer<QMenuBar> m_bar;
    std::function<QPushButton *()> m_buttonToThrow;
    std::function<QString()> m_prompt;
    QPointer<QPushButton> m_quietButton; // left for the menu bar, its prompt held back
    bool m_menuTold = false;             // a menu command said what it did
};
