#include "testsupport.h"

#include "language.h"

#include "kuz_dice.h"
#include "kuz_dice2.h"
#include "kuz_main.h"
#include "dicepicture.h"
#include "errorreport.h"
#include "language.h"
#include "random.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QImageReader>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

void cancelWhenModal()
{
    qDeleteAll(qApp->findChildren<QTimer *>(QStringLiteral("whenModal"), Qt::FindDirectChildrenOnly));
}

bool waitForModalActions(int timeoutMs)
{
    return QTest::qWaitFor(
        [] {
            if (!qApp->findChildren<QTimer *>(QStringLiteral("whenModal"), Qt::FindDirectChildrenOnly).isEmpty())
                return false;
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::none_of(windows.begin(), windows.end(),
                                [](const QWidget *w) { return qobject_cast<const TurnWindow *>(w) && w->isVisible(); });
        },
        timeoutMs);
}

MessageCatcher::MessageCatcher()
{
    m_poll = new QTimer(qApp);
    m_poll->setInterval(1);
    QObject::connect(m_poll, &QTimer::timeout, m_poll, [this] { answerOpenMessages(); });
    m_poll->start();
}

void MessageCatcher::answerOpenMessages()
{
    while (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        if (!box->isVisible())
            break;
        m_messages.push_back({box->icon(), box->windowTitle(), box->text(), box->informativeText()});
        box->button(QMessageBox::Ok)->click();
    }
}

const std::vector<MessageCatcher::Message> &MessageCatcher::messages()
{
    answerOpenMessages();
    return m_messages;
}

MessageCatcher::~MessageCatcher()
{
    delete m_poll;
}

void TableFixture::openWindows()
{
    // German speaks through its own file too, for its singular forms, as in the program.
    if (!qApp->findChild<QTranslator *>())
        installGameTranslation(*qApp, sourceLanguage);
    windows = createWindows();
    Random::seed(2026);
    table()->show();
    QVERIFY(QTest::qWaitForWindowActive(table()));
}

void TableFixture::closeWindows()
{
    cancelWhenModal();
    windows = {};
}

void TableFixture::speak(const QString &language)
{
    closeWindows();
    dropTranslations();
    installTranslations(*qApp, language);
    openWindows();
}

QAction *TableFixture::item(const char *name) const
{
    return control<QAction>(table(), name);
}

QPushButton *TableFixture::button(const char *name) const
{
    return control<QPushButton>(table(), name);
}

QPushButton *TableFixture::roll(int seat) const
{
    return button(("btRoll" + QByteArray::number(seat)).constData());
}

QLineEdit *TableFixture::box(const char *name) const
{
    return control<QLineEdit>(table(), name);
}

QLineEdit *TableFixture::nameBox(int seat) const
{
    return box(("edPlayer" + QByteArray::number(seat)).constData());
}

QLineEdit *TableFixture::score(int seat) const
{
    return box(("edScore" + QByteArray::number(seat)).constData());
}

QLineEdit *TableFixture::points(int seat) const
{
    return box(("edTotal" + QByteArray::number(seat)).constData());
}

void TableFixture::playScripted(int seat, const Pips &sheet, int total)
{
    ScriptedTurns turns;
    table()->setTurnSource(&turns);
    while (table()->game().currentSeat() != seat) {
        turns.add({Pips{{{1, 1, 1}}}, 3});
        roll(table()->game().currentSeat())->click();
    }
    turns.add({sheet, total});
    roll(seat)->click();
    table()->setTurnSource(nullptr);
}

void ScriptedTurns::takeTurn(const Game &game)
{
    m_seats.push_back(game.currentSeat());
    if (m_sheets.empty())
        qFatal("no scripted turn left for seat %d", game.currentSeat());
    const ThrowSheet sheet = m_sheets.front();
    m_sheets.pop_front();
    Q_EMIT turnEnded(sheet);
}

bool captionFits(const QLabel *label)
{
    const QRect room = label->contentsRect().adjusted(std::max(label->indent(), 0), 0, 0, 0);
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = label->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)), flags, label->text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QHash<QString, QRect> places(const QWidget *window)
{
    QHash<QString, QRect> found;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
            found.insert(control->objectName(), QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
    return found;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : gameLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void dropTranslations()
{
    qDeleteAll(qApp->findChildren<QTranslator *>());
}

DiceMethod methodNamed(const QString &name)
{
    if (name == QStringLiteral("interactive"))
        return DiceMethod::Interactive;
    return name == QStringLiteral("user") ? DiceMethod::User : DiceMethod::Application;
}

QString storedName(const TfKuz *table, int seat)
{
    return QString::fromStdU16String(table->game().name(seat));
}

void RollingWindowDriver::tick(TfDice *dice)
{
    guarded([dice] { dice->tiRollTimer(); });
}

void RollingWindowDriver::scriptThrows(TfDice *dice, const std::vector<std::vector<int>> &throws)
{
    std::vector<int> faces;
    for (const std::vector<int> &thrown : throws)
        for (int tick = 0; tick < RollingThrow::kRollingTicks; ++tick)
            faces.insert(faces.end(), thrown.begin(), thrown.end());
    dice->m_die = [faces, next = std::size_t(0)]() mutable { return faces[next++ % faces.size()]; };
}

namespace {
AccessibilityRecorder *g_recorder = nullptr;
}

AccessibilityRecorder::AccessibilityRecorder()
{
    g_recorder = this;
    QAccessible::installUpdateHandler(&AccessibilityRecorder::record);
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        qFatal("this platform has no accessibility to switch on");
    platform->setActive(true);
}

AccessibilityRecorder::~AccessibilityRecorder()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    g_recorder = nullptr;
}

void AccessibilityRecorder::record(QAccessibleEvent *event)
{
    if (!g_recorder)
        return;
    Event kept{event->type(), event->object(), {}, {}, QAccessible::NoRole, {}};
    if (QAccessibleInterface *node = event->accessibleInterface()) {
        kept.name = node->text(QAccessible::Name);
        kept.description = node->text(QAccessible::Description);
        kept.role = node->role();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        kept.announcement = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    g_recorder->m_events.push_back(kept);
}

QStringList AccessibilityRecorder::said(QAccessible::Event type, const QWidget *window) const
{
    QStringList found;
    for (const Event &event : m_events) {
        const auto *widget = qobject_cast<const QWidget *>(event.object.data());
        const bool inWindow = !window || (widget && (widget == window || window->isAncestorOf(widget)));
        if (event.type == type && inWindow)
            found << event.name + QStringLiteral(": ") + event.description;
    }
    return found;
}

QStringList AccessibilityRecorder::announced() const
{
    QStringList found;
    // An announcement, or (before Qt had them) a notification shown.
    for (const Event &event : m_events) {
        if (!event.announcement.isNull())
            found << event.announcement;
        else if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            found << event.name;
    }
    return found;
}

int AccessibilityRecorder::count(QAccessible::Event type, const QObject *object) const
{
    return int(std::count_if(m_events.begin(), m_events.end(),
                             [&](const Event &event) { return event.type == type && event.object == object; }));
}

int finishThrow(TfDice *dice, int maxTicks)
{
    auto *timer = control<QTimer>(dice, "tiRoll");
    int ticks = 0;
    if (timer->isActive()) {
        RollingWindowDriver::tick(dice);
        ++ticks;
    }
    auto *stop = control<QPushButton>(dice, "btStop");
    if (stop->isEnabled())
        stop->click();
    while (timer->isActive() && ticks < maxTicks) {
        RollingWindowDriver::tick(dice);
        ++ticks;
    }
    return ticks;
}

void playRollingTurn(TfDice *dice, const std::vector<int> &laterDice)
{
    auto *roll = control<QPushButton>(dice, "btRoll");
    if (roll->isEnabled())
        roll->click();
    finishThrow(dice);
    for (const int count : laterDice) {
        if (!roll->isEnabled())
            break;
        const QByteArray radio = "rbDices" + QByteArray::number(count);
        control<QRadioButton>(dice, radio.constData())->click();
        roll->click();
        finishThrow(dice);
    }
    control<QPushButton>(dice, "btDone")->click();
}

void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        int key = Qt::Key_unknown;
        if (c.unicode() < 128 && c.isDigit())
            key = Qt::Key_0 + c.digitValue();
        else if (c.unicode() < 128 && c.isLetter())
            key = Qt::Key_A + (c.toUpper().unicode() - 'A');
        else if (c == QLatin1Char(' '))
            key = Qt::Key_Space;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void typeEntries(TfDice2 *entry, const std::vector<QString> &boxes)
{
    for (std::size_t i = 0; i < boxes.size() && i < 12; ++i) {
        if (boxes[i].isEmpty())
            continue;
        const QByteArray name = "edDice" + QByteArray::number(int(i / 3) + 1) + QByteArray::number(int(i % 3) + 1);
        QTest::keyClicks(control<QLineEdit>(entry, name.constData()), boxes[i]);
    }
    control<QPushButton>(entry, "btDone")->click();
}

PictureFolder::PictureFolder()
    : m_previous(QDir::currentPath())
{
    m_root = QDir::temp().filePath(QStringLiteral("kuz-pictures-%1").arg(QCoreApplication::applicationPid()));
    QDir(m_root).removeRecursively();
    QDir().mkpath(m_root + QStringLiteral("/dices"));
    restore();
    QDir::setCurrent(m_root);
}

PictureFolder::~PictureFolder()
{
    QDir::setCurrent(m_previous);
    QDir(m_root).removeRecursively();
}

QString PictureFolder::dicesPath() const
{
    return m_root + QStringLiteral("/dices");
}

void PictureFolder::restore()
{
    const QString source = m_previous + QStringLiteral("/dices/dice%1.jpg");
    for (int pips = 1; pips <= 6; ++pips) {
        const QString target = dicesPath() + QStringLiteral("/dice%1.jpg").arg(pips);
        QDir(target).removeRecursively();
        QFile::remove(target);
        QFile::copy(source.arg(pips), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

void PictureFolder::remove(int pips)
{
    QFile::remove(dicesPath() + QStringLiteral("/dice%1.jpg").arg(pips));
}

void PictureFolder::removeAll()
{
    for (int pips = 1; pips <= 6; ++pips)
        remove(pips);
}

void PictureFolder::replace(int pips, const QByteArray &content)
{
    QFile file(dicesPath() + QStringLiteral("/dice%1.jpg").arg(pips));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

int pipsShown(const QLabel *image)
{
    const QImage shown = image->pixmap().toImage();
    if (shown.isNull())
        return 0;
    for (int pips = 1; pips <= 6; ++pips) {
        QString file = dicePictureFile(pips);
        for (const QString &candidate : {file, file.left(file.size() - 4) + QStringLiteral("@2x.jpg")}) {
            const QImage picture = QImageReader(candidate).read();
            if (!picture.isNull() && picture.convertToFormat(shown.format()) == shown)
                return pips;
        }
    }
    return -1; // a picture that is none of the dice
}

Pips pipsOnTable(const QObject *table, int seat)
{
    Pips pips{};
    for (int t = 0; t < 4; ++t)
        for (int d = 0; d < 3; ++d) {
            const QByteArray name = "imDice" + QByteArray::number(seat) + QByteArray::number(3 * t + d + 1);
            const auto *image = control<QLabel>(table, name.constData());
            pips[t][d] = image->isVisibleTo(image->window())
                             ? image->accessibleDescription().section(QLatin1Char(' '), 0, 0).toInt()
                             : 0;
        }
    return pips;
}

void PictureFolder::damage(int pips, Fault fault)
{
    const QString file = dicesPath() + QStringLiteral("/dice%1.jpg").arg(pips);
    QDir(file).removeRecursively();
    QFile::remove(file);
    switch (fault) {
    case Fault::Missing:
        break;
    case Fault::Empty:
        replace(pips, QByteArray());
        break;
    case Fault::NotAJpeg:
        replace(pips, QByteArrayLiteral("Das ist kein Bild.\n"));
        break;
    case Fault::Folder:
        QDir().mkpath(file);
        break;
    case Fault::Unreadable:
        QFile::copy(m_previous + QStringLiteral("/dices/dice%1.jpg").arg(pips), file);
        QFile::setPermissions(file, QFile::WriteOwner);
        break;
    }
}
