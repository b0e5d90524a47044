#pragma once

#include <QScrollArea>

// A scroll area that scrolls the control which takes the focus wholly into view: the whole
// control, not only a text cursor in it as ensureWidgetVisible() would.
class FocusScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit FocusScrollArea(QWidget *parent = nullptr);
    ~FocusScrollArea() override;

private:
    void follow(QWidget *now);
};
