/*
 * Shows errors to the user in a stop box, and runs handlers so that any exception becomes such a
 * message.
 */
#include "platform/widgets/ErrorReport.h"

#include "platform/KurvexError.h"
#include "platform/widgets/MessageBox.h"

#include <QGuiApplication>
#include <exception>

void reportError(const QString& message) {
    showMessageBox(withFullStop(message), QStringLiteral("Kurvex"), StopOk);
}

void runGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const KurvexError& error) {
        reportError(error.text());
    } catch (const std::bad_alloc&) {
        // bad_alloc must come before std::exception, which would otherwise catch it first.
        reportError(QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // An unknown exception has no text, so an empty message is reported.
        reportError(QString());
    }
}
