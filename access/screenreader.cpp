#include "screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The hand-made announcement, for Qt before 6.8.0 (which brought QAccessibleAnnouncementEvent).
// An accessible object of the application itself, without a window or widget. Orca speaks a
// notification that appears inside a status bar, and then leaves out the role's name and the
// dialog's title it would otherwise put before the sentence.
class WindowlessNode : public QAccessibleInterface
{
public:
    WindowlessNode(QObject *holder, QAccessible::Role role, QAccessibleInterface *parent, const QString &name)
        : m_holder(holder)
        , m_role(role)
        , m_parent(parent)
        , m_name(name)
    {
    }

    bool isValid() const override { return true; }
    QObject *object() const override { return m_holder; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_parent ? m_parent : QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_name : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = m_role == QAccessible::StatusBar;
        return state;
    }

private:
    QObject *m_holder;
    QAccessible::Role m_role;
    QAccessibleInterface *m_parent;
    QString m_name;
};

QAccessibleInterface *announcementBar()
{
    // Registered once; Qt's accessibility cache owns it from then on.
    static QAccessibleInterface *bar = [] {
        auto *node = new WindowlessNode(new QObject(qApp), QAccessible::StatusBar, nullptr, {});
        QAccessible::registerAccessibleInterface(node);
        return node;
    }();
    return bar;
}
#endif

constexpr int kRepeatWindowMs = 1500; // the same sentence within this is one event said twice
constexpr int kAfterFocusMs = 500;    // the focus' own words come first
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr int kKeptMs = 10000; // the screen reader reads the sentence back after the event
#endif

QString g_lastSaid;
QDeadlineTimer g_repeatWindow;

// Where the screen reader believes the focus is: the keyboard's focus, or where it was last while
// nothing has it (a focused button that is disabled loses the focus without the screen reader
// being told). A description for it waits until the focus moves elsewhere.
struct ReaderFocus
{
    QPointer<QWidget> at;
    QPointer<QWidget> waiting; // the control a description waits for
    QString description;
};

// Counts the descriptions set on a control, so that a late one cannot overwrite a newer one.
const char *const kSerial = "kuzDescribed";
// What a control says once its news has been heard, and whether it has.
const char *const kLater = "kuzDescribedLater";
const char *const kHeard = "kuzNewsArrived";
const char *const kNewsHeard = "kuzNewsHeard"; // the last news that gave way, not to be said again
int describedSerial(const QWidget *control)
{
    return control->property(kSerial).toInt();
}

ReaderFocus &readerFocus()
{
    static ReaderFocus focus = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
            ReaderFocus &reader = readerFocus();
            if (!now || now == reader.at)
                return;
            // News that was heard at the control it leaves gives way to its shorter words.
            QWidget *left = reader.at;
            if (left && left->property(kHeard).toBool()) {
                const QString later = left->property(kLater).toString();
                left->setProperty(kNewsHeard, left->accessibleDescription());
                left->setProperty(kLater, QVariant());
                left->setProperty(kHeard, QVariant());
                QTimer::singleShot(0, left, [control = QPointer<QWidget>(left), later, serial = describedSerial(left)] {
                    if (control && describedSerial(control) == serial)
                        describe(control, later);
                });
            }
            if (now->property(kLater).isValid())
                now->setProperty(kHeard, true);
            // Set once the screen reader has been told of the focus' move, or it would take the
            // change as one of the control it is still at.
            if (reader.waiting) {
                const int serial = describedSerial(reader.waiting);
                QTimer::singleShot(0, reader.waiting, [control = reader.waiting, description = reader.description, serial] {
                    if (control && describedSerial(control) == serial) // not described anew meanwhile
                        control->setAccessibleDescription(description);
                });
            }
            reader.waiting = nullptr;
            reader.at = now;
        });
        return ReaderFocus{QApplication::focusWidget(), nullptr, {}};
    }();
    return focus;
}
} // namespace

bool screenReaderIsAt(const QWidget *control)
{
    return readerFocus().at == control;
}

void describe(QWidget *control, const QString &description)
{
    ReaderFocus &reader = readerFocus();
    // A new description supersedes news still waiting to give way.
    control->setProperty(kLater, QVariant());
    control->setProperty(kHeard, QVariant());
    // A description change of the control a screen reader is at is either dropped (Qt 6.4 sends
    // Orca a broken event) or said on top of the announcement of the same news (Qt 6.8.2 sends the
    // text). The change is announced instead, and the description waits until the focus has
    // moved on, so that it is heard when the focus next comes back.
    if (QAccessible::isActive() && reader.at == control && control->accessibleDescription() != description) {
        reader.waiting = control;
        reader.description = description;
        return;
    }
    if (reader.waiting == control)
        reader.waiting = nullptr;
    control->setProperty(kSerial, describedSerial(control) + 1);
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void describeOnce(QWidget *control, const QString &news, const QString &later)
{
    if (news == later || readerFocus().at == control
        || (!news.isEmpty() && control->property(kNewsHeard).toString() == news)) {
        describe(control, later);
        return;
    }
    describe(control, news);
    control->setProperty(kLater, later);
}

void announce(const QString &text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    if (text == g_lastSaid && !g_repeatWindow.hasExpired())
        return;
    g_lastSaid = text;
    g_repeatWindow.setRemainingTime(kRepeatWindowMs);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said as news of the window the person is in, cutting off what is being said.
    QObject *at = QApplication::focusWidget();
    if (!at)
        at = QApplication::activeWindow();
    if (!at)
        at = qApp;
    QAccessibleAnnouncementEvent event(at, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // Before Qt 6.8 there is no announcement (QAccessibleAnnouncementEvent is new in 6.8.0). A new
    // object for every sentence, shown once: a changed name reaches the screen reader as a broken
    // event (which Orca drops), and a notification shown anew is what Orca reads out whole.
    auto *holder = new QObject(qApp);
    auto *node = new WindowlessNode(holder, QAccessible::Notification, announcementBar(), text);
    QAccessible::registerAccessibleInterface(node); // deleted by Qt's cache with its holder
    QAccessibleEvent shown(node, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QTimer::singleShot(kKeptMs, holder, &QObject::deleteLater);
#endif
}

void announceAfterFocusMoves(const QString &text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    static QPointer<QTimer> waiting;
    if (!waiting) {
        waiting = new QTimer(qApp);
        waiting->setObjectName(QStringLiteral("kuzAnnouncementWaiting"));
        waiting->setSingleShot(true);
        waiting->setInterval(kAfterFocusMs);
    }
    waiting->disconnect();
    QObject::connect(waiting, &QTimer::timeout, waiting, [text] { announce(text); });
    waiting->start();
}
