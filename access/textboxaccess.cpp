#include "textboxaccess.h"

#include <QAccessibleEditableTextInterface>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

namespace {
// A text box as Qt's own interface shows it, but with one attribute run over its whole text.
// Qt fault, in every release so far (6.4 to 6.8 and Qt's current code): QAccessibleLineEdit::
// attributes() answers an empty run at each offset, so no release bounds this.
class TextBoxAccess : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccess(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QLineEdit *box() const { return static_cast<QLineEdit *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !state.readOnly;
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectable = true;
        state.selected = box()->hasSelectedText();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // --- Text --------------------------------------------------------------------------------
    void selection(int, int *start, int *end) const override
    {
        *start = *end = 0;
        if (box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + static_cast<int>(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void scrollToSubstring(int start, int end) override
    {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    QString attributes(int, int *start, int *end) const override
    {
        // One run over the whole text: the screen reader reads the line from the runs.
        *start = 0;
        *end = characterCount();
        return {};
    }

    QRect characterRect(int offset) const override
    {
        QStyleOptionFrame option;
        option.initFrom(box());
        QRect room = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
        room = room.marginsRemoved(box()->textMargins());
        const QFontMetrics metrics = box()->fontMetrics();
        const QString before = shown().left(offset);
        const int x = room.left() + metrics.horizontalAdvance(before);
        const int width = offset < characterCount() ? metrics.horizontalAdvance(shown().at(offset)) : 1;
        const QRect local(x, room.top() + (room.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        if (isWholeLine(boundary)) {
            *start = 0;
            *end = characterCount();
            return shown();
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        if (isWholeLine(boundary)) {
            *start = *end = 0;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        if (isWholeLine(boundary)) {
            *start = *end = characterCount();
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
    }

    // --- Editable text -------------------------------------------------------------------------
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (box()->isReadOnly())
            return;
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    // A box that hides what is typed tells only what it shows.
    QString shown() const { return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText(); }
    static bool isWholeLine(QAccessible::TextBoundaryType boundary)
    {
        return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary
               || boundary == QAccessible::NoBoundary;
    }
};

QAccessibleInterface *textBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType())
        return new TextBoxAccess(static_cast<QLineEdit *>(object));
    return nullptr;
}
} // namespace

void installTextBoxAccess()
{
    static const bool installed = [] {
        QAccessible::installFactory(textBoxFactory);
        return true;
    }();
    Q_UNUSED(installed)
}
