// Times saving and opening a project of 10 curves of 10,000 points each, with a linked picture:
// the project file written, then read and installed in a session. Prints `name: milliseconds`
// lines, each the best of five runs.

#include "core/NumberFormat.h"
#include "core/Session.h"
#include "io/project/ProjectFile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int kCurves = 10;
constexpr int kPointsPerCurve = 10000;

// Runs `work` five times, each under its own timer, and keeps the fastest in milliseconds. `best`
// starts at the largest double, so the first run always replaces it. For example, 12,345,678 ns
// divided by 1e6 gives 12.3 ms.
double bestOfFive(const std::function<void()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// A calibrated figure whose picture lies beside the project, with every curve's points in the
// table as the session would show them.
ProjectData largeProject() {
    Session session;
    ProjectData data = session.project();
    data.picturePath = QStringLiteral("/figures/plot.png");
    data.pictureRelativePath = QStringLiteral("plot.png");
    // The three reference rows set data x = (picture x - 100) / 40 and data y = (400 - picture y)
    // / 60. For example, row 2 maps picture x 500 to (500 - 100) / 40 = 10, and row 3 maps picture
    // y 100 to (400 - 100) / 60 = 5.
    data.referenceTable[1] = {QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("400"),
                              QStringLiteral("0"), QStringLiteral("0")};
    data.referenceTable[2] = {QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("400"),
                              QStringLiteral("10"), QStringLiteral("0")};
    data.referenceTable[3] = {QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("100"),
                              QStringLiteral("0"), QStringLiteral("5")};
    data.referencePointCount = 3;
    data.calibrated = true;
    // Column 0 holds row numbers and curve c fills columns 2c + 1 and 2c + 2, so 10 curves need 21
    // columns. Row 0 holds the headings, which makes 10,001 rows.
    const int cols = 2 * kCurves + 1;
    data.dataTable = TableTexts(kPointsPerCurve + 1, QVector<QString>(cols));
    data.dataTable[0][0] = QString();
    for (int row = 1; row <= kPointsPerCurve; ++row)
        data.dataTable[row][0] = QString::number(row);
    // Clearing first keeps the project to exactly the ten curves built here, whatever the session
    // starts with.
    data.curves.clear();
    for (int c = 0; c < kCurves; ++c) {
        ProjectCurve curve{
            QStringLiteral("Curve %1").arg(c + 1), QColor::fromRgb(0x123456 * c), {}};
        data.dataTable[0][2 * c + 1] = curve.name + QStringLiteral(" X");
        data.dataTable[0][2 * c + 2] = curve.name + QStringLiteral(" Y");
        for (int i = 0; i < kPointsPerCurve; ++i) {
            // Curve c is offset by c / 7 in x and c / 3 in y. Its x runs from about 100 to 100 +
            // 9999 × 0.0397 ≈ 497.
            const QPointF position(100 + i * 0.0397 + c / 7.0, 400 - i * 0.0291 - c / 3.0);
            // Points with i divisible by 3 get 0 and true in the second and third fields, the rest
            // c + 1 and false.
            curve.points.append({position, i % 3 == 0 ? 0 : c + 1, i % 3 == 0, 0xff000000, {}, {}});
            // The texts follow the reference rows' mapping. For curve 0 at i = 1000, x is 139.7,
            // giving (139.7 - 100) / 40 = 0.9925, written to 6 significant digits.
            data.dataTable[i + 1][2 * c + 1] = formatGeneral((position.x() - 100) / 40, 6, u'.');
            data.dataTable[i + 1][2 * c + 2] = formatGeneral((400 - position.y()) / 60, 6, u'.');
        }
        data.curves.append(curve);
    }
    return data;
}

} // namespace

int main() {
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString path = folder.filePath(QStringLiteral("large.kurvex"));
    const ProjectData data = largeProject();
    // Each of the five saves writes over the same file.
    const double save = bestOfFive([&] { writeProjectFile(data, path); });
    Session session;
    // The timing covers both the read and the install into one session that is reused across the
    // five runs. It is given an empty picture and the same path as `picturePath`.
    const double open = bestOfFive([&] {
        session.installProject(readProjectFile(path), QImage(),
                               QStringLiteral("/figures/plot.png"));
    });
    // The result is checked after timing: if the opened curves differ from those written, the
    // program exits with 1 and prints no times.
    if (session.project().curves != data.curves)
        return 1;
    std::printf("project_save_ms_100k: %.1f\n", save);
    std::printf("project_open_ms_100k: %.1f\n", open);
    return 0;
}
