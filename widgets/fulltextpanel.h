#pragma once

#include <QPlainTextEdit>

// A read-only text panel that asks its layout for the height its whole text needs at the width
// it is given, in its font and style, so that it never has to scroll.
class FullTextPanel : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // In a scroll area, which asks heights for widths itself, the panel's minimum is its own
    // minimum size rather than its height at its narrowest width.
    void setInScrollArea(bool inScrollArea);

private:
    bool m_inScrollArea = false;
};
