#pragma once

#include <QHash>
#include <QPlainTextEdit>

// A read-only text panel that asks its layout for the height its whole text needs at the width
// it is given, in its font and style, so that it never has to scroll.
class FullTextPanel : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit FullTextPanel(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // In a scroll area, which asks heights for widths itself, the panel's minimum is its own
    // minimum size rather than its height at its narrowest width.
    void setInScrollArea(bool inScrollArea);

protected:
    void changeEvent(QEvent *event) override;

private:
    int textHeight(int room) const;

    bool m_inScrollArea = false;
    // The text's height at the widths asked so far: layouts ask the same few widths many
    // times, and a long text takes long to measure.
    mutable QHash<int, int> m_heights;
};
