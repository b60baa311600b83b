/*
 * Shows unforeseen errors in a stop box; reportCurrentException picks the message from the type of
 * the exception being handled.
 */
#include "widgets/ErrorReport.h"

#include "core/UserError.h"
#include "widgets/UserMessages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <exception>

void reportError(const QString& message) {
    UserMessages::error(withFullStop(message), QStringLiteral("Kurvex"));
}

void reportCurrentException() {
    try {
        // Rethrowing the active exception lets the clauses below sort it by type; an unknown type
        // gets an empty message.
        throw;
    } catch (const UserError& error) {
        reportError(error.text());
    } catch (const std::bad_alloc&) {
        reportError(QCoreApplication::translate("ErrorReport", "Out of memory"));
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QString());
    }
}
