/*
 * Handles the export option without a window. It returns nullopt when the second argument is not
 * --export, so the caller carries on normally. It returns 2 for a wrong argument count, 1 for any
 * UserError, which is printed to stderr, and 0 after the CSV is written.
 */
#include "app/CommandLineExport.h"

#include "core/NumberFormat.h"
#include "core/Session.h"
#include "core/UserError.h"
#include "io/export/CsvExport.h"
#include "io/project/ProjectFile.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
void printError(const QString& text) {
    std::fprintf(stderr, "kurvex: %s\n", qPrintable(text));
}
} // namespace

std::optional<int> runCommandLineExport(const QStringList& arguments) {
    // Index 0 is the program itself; for example {program, --export, out.csv, in.project} has
    // exactly four entries.
    if (arguments.size() < 2 || arguments.at(1) != QLatin1String("--export"))
        return std::nullopt;
    if (arguments.size() != 4) {
        printError(QCoreApplication::translate("CommandLineExport",
                                               "Usage: kurvex --export POINTS.csv PROJECT.kurvex"));
        return 2;
    }
    try {
        const ProjectData project = readProjectFile(arguments.at(3));
        // The points are converted under the project's calibration; the picture is not needed.
        Session session;
        session.installProject(project, QImage(), Session::kUntitled);
        // A project marked calibrated whose calibration cannot be solved here is refused rather
        // than exported.
        if (project.calibrated && !session.isCalibrated())
            throw UserError(QCoreApplication::translate(
                "CommandLineExport", "The calibration of the project cannot be solved."));
        writeCsvExport(session.csvCurves(), arguments.at(2), userDecimalSeparator());
    } catch (const UserError& error) {
        printError(error.text());
        return 1;
    }
    return 0;
}
