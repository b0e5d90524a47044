#pragma once

#include <QLabel>

// A one-line caption that shows as much of its text as fits, ending in "…" where it is cut,
// in its own font and at whatever width its layout gives it. The tip and a screen reader have
// the text whole.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setFullText(const QString &text);
    QString fullText() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showFitting();

    QString m_text;
};
