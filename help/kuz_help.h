#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfHelp;
}

// The help window: the game's manual, shown beside the table (not modal).
class TfHelp : public QDialog
{
    Q_OBJECT

public:
    explicit TfHelp(QWidget *parent = nullptr);
    ~TfHelp() override;

    // The window whose monitor the help opens on (the table): beside it, not on another one.
    void openBeside(const QWidget *window);
    // Shows the help, or closes it where it is shown.
    void showOrClose();
    // Shows it in front, also where it stands forgotten behind another window.
    void bringForward();

public:
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void fitToScreen();
    void btCloseClick();

    std::unique_ptr<Ui::TfHelp> ui;
    const QWidget *m_beside = nullptr;
    bool m_shown = false;
};
