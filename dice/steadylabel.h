#pragma once

#include <QLabel>

#include <functional>

// A caption whose text changes while its window is open: it asks its layout for the room of the
// longest of the texts it may show, in its own font and style, so that the window keeps its size
// as the text changes. A caption that wraps its text keeps the width the layout gives it and
// asks for the lines the longest text needs there.
class SteadyLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Every text the label may show; asked for whenever the label is measured, so that it
    // follows the language.
    void setTexts(std::function<QStringList()> texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return wordWrap(); }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QStringList measured() const;
    QSize textSize(const QString &text, int width) const;
    int widestWord() const;

    std::function<QStringList()> m_texts;
};
