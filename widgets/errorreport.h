#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

// The program's general error report. A handler that fails is abandoned where it failed,
// keeps what it had already changed, and the user sees one modal critical message.
// No exception ever reaches Qt's event loop.

// A failure with a text for the user, in German.
class KuzError : public std::runtime_error
{
public:
    explicit KuzError(const QString &message);
    QString message() const;
};

// Shows the critical message box, modal to the whole game, and returns at once.
void reportError(const QString &message);

// Runs one handler behind the error report.
template<typename Handler>
void guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const KuzError &error) {
        reportError(error.message());
    } catch (const std::exception &error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Unbekannter Fehler."));
    }
}

// A slot that runs a window's handler behind the error report.
template<typename Window>
auto guardedSlot(Window *window, void (Window::*handler)())
{
    return [window, handler] { guarded([&] { (window->*handler)(); }); };
}
