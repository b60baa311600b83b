#include "core/axes/AxesFinder.h"

#include "core/axes/ScaleFit.h"
#include "core/axes/TickLabelNumber.h"
#include "core/axes/TickLabelOcr.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The messages, in one context of the translation catalogues.
struct AxesFinderText {
    Q_DECLARE_TR_FUNCTIONS(AxesFinder)
};

// Grey levels below this are ink: axes, ticks and labels are drawn dark, grids usually light.
constexpr int kInk = 150;
// The axes may be turned this far, in degrees.
constexpr double kMaxTurn = 4.0;
// An axis line is at least this share of the picture's width or height long.
constexpr double kMinLineShare = 0.25;

bool cancelledBy(const std::atomic<bool>* cancelled) {
    return cancelled && cancelled->load();
}

// A greyscale picture with ink tests; coordinates outside read as paper.
struct Grey {
    QImage image;
    int width = 0, height = 0;
    explicit Grey(QImage grey)
        : image(std::move(grey)), width(image.width()), height(image.height()) {}
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 255;
        return image.constScanLine(y)[x];
    }
    bool ink(int x, int y) const { return at(x, y) < kInk; }
    double darkness(int x, int y) const { return 255 - at(x, y); }
};

// The turn of the picture's axes in degrees: the angle at which the ink lines up best into rows
// and columns, which long straight lines do.
double axesTurn(const Grey& grey) {
    QVector<QPoint> ink;
    const int step = std::max(1, int(std::sqrt(double(grey.width) * grey.height / 400000.0)));
    for (int y = 0; y < grey.height; y += step)
        for (int x = 0; x < grey.width; x += step)
            if (grey.ink(x, y))
                ink.append(QPoint(x, y));
    if (ink.isEmpty())
        return 0;
    const int bins = grey.width + grey.height + 2;
    QVector<int> rows(bins), cols(bins);
    const auto score = [&](double degrees) {
        const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
        rows.fill(0);
        cols.fill(0);
        for (const QPoint& p : ink) {
            const int row = int(std::lround(p.y() * c - p.x() * s)) + grey.width;
            const int col = int(std::lround(p.x() * c + p.y() * s)) + grey.height;
            if (row >= 0 && row < bins)
                ++rows[row];
            if (col >= 0 && col < bins)
                ++cols[col];
        }
        return *std::max_element(rows.begin(), rows.end()) +
               *std::max_element(cols.begin(), cols.end());
    };
    double best = 0;
    int bestScore = score(0);
    for (double d = -kMaxTurn; d <= kMaxTurn + 1e-9; d += 0.1) {
        const int s = score(d);
        if (s > bestScore) {
            bestScore = s;
            best = d;
        }
    }
    const double coarse = best;
    for (double d = coarse - 0.1; d <= coarse + 0.1 + 1e-9; d += 0.02) {
        const int s = score(d);
        if (s > bestScore) {
            bestScore = s;
            best = d;
        }
    }
    return std::abs(best) < 0.05 ? 0 : best;
}

// A straight run of ink along a row (or a column): its band of rows and its extent.
struct LineBand {
    int first = 0, last = 0; // rows (columns) of the band
    int start = 0, end = 0;  // extent along it
};

// The longest run of ink in each row (transposed: column), bridging gaps of two pixels.
QVector<std::pair<int, int>> longestRuns(const Grey& grey, bool columns) {
    const int lines = columns ? grey.width : grey.height;
    const int length = columns ? grey.height : grey.width;
    QVector<std::pair<int, int>> runs(lines, {0, -1});
    for (int line = 0; line < lines; ++line) {
        int runStart = -1, lastInk = -10;
        std::pair<int, int> best{0, -1};
        for (int i = 0; i < length; ++i) {
            const bool ink = columns ? grey.ink(line, i) : grey.ink(i, line);
            if (!ink)
                continue;
            if (i - lastInk > 3)
                runStart = i;
            lastInk = i;
            if (i - runStart > best.second - best.first)
                best = {runStart, i};
        }
        runs[line] = best;
    }
    return runs;
}

// The bands of long runs, in order.
QVector<LineBand> lineBands(const QVector<std::pair<int, int>>& runs, int minLength) {
    QVector<LineBand> bands;
    for (int line = 0; line < runs.size(); ++line) {
        const auto [start, end] = runs[line];
        if (end - start + 1 < minLength)
            continue;
        if (!bands.isEmpty() && bands.last().last == line - 1) {
            LineBand& band = bands.last();
            band.last = line;
            if (end - start > band.end - band.start) {
                band.start = start;
                band.end = end;
            }
        } else {
            bands.append({line, line, start, end});
        }
    }
    return bands;
}

// The band grown by the rows (columns) beside it that hold much of the line's ink: a line turned
// upright again spreads its edges over them, and they must not pass for ticks or labels.
LineBand widened(const Grey& grey, LineBand band, bool vertical) {
    const auto inkAlong = [&](int across) {
        int count = 0;
        for (int i = band.start; i <= band.end; ++i)
            count += vertical ? grey.ink(across, i) : grey.ink(i, across);
        return count;
    };
    const int enough = std::max(10, (band.end - band.start) / 10);
    for (int k = 0; k < 2 && inkAlong(band.first - 1) >= enough; ++k)
        --band.first;
    for (int k = 0; k < 2 && inkAlong(band.last + 1) >= enough; ++k)
        ++band.last;
    return band;
}

// The centre line of an axis band, fitted through the centres of ink across it: offset + slope *
// position along the axis. Columns where ticks or labels cross it are left out.
std::pair<double, double> bandCentreLine(const Grey& grey, const LineBand& band, bool vertical) {
    double n = 0, sp = 0, sc = 0, spp = 0, spc = 0;
    for (int i = band.start; i <= band.end; ++i) {
        const auto inkAt = [&](int across) {
            return vertical ? grey.ink(across, i) : grey.ink(i, across);
        };
        if (inkAt(band.first - 2) || inkAt(band.last + 2))
            continue;
        double weight = 0, sum = 0;
        for (int across = band.first - 1; across <= band.last + 1; ++across) {
            const double d = vertical ? grey.darkness(across, i) : grey.darkness(i, across);
            weight += d;
            sum += d * across;
        }
        if (weight <= 0)
            continue;
        const double centre = sum / weight;
        n += 1;
        sp += i;
        sc += centre;
        spp += double(i) * i;
        spc += i * centre;
    }
    const double middle = (band.first + band.last) / 2.0;
    if (n < 10)
        return {middle, 0};
    const double denominator = n * spp - sp * sp;
    if (denominator == 0)
        return {middle, 0};
    const double slope = (n * spc - sp * sc) / denominator;
    return {(sc - slope * sp) / n, slope};
}

// Tick marks along an axis band: short runs of ink leaving it on either side, each at the centre
// of its ink along the axis, and how far the longest of them reaches out on each side.
struct Ticks {
    QVector<double> positions;
    int reachAfter = 0, reachBefore = 0;
};

Ticks tickPositions(const Grey& grey, const LineBand& band, bool vertical) {
    const auto inkAt = [&](int along, int across) {
        return vertical ? grey.ink(across, along) : grey.ink(along, across);
    };
    const auto darknessAt = [&](int along, int across) {
        return vertical ? grey.darkness(across, along) : grey.darkness(along, across);
    };
    const int reach = 4;
    QVector<double> weights;
    QVector<bool> tickAfter, tickBefore;
    for (int i = band.start - 3; i <= band.end + 3; ++i) {
        double weight = 0;
        bool after = true, before = true;
        for (int k = 1; k <= reach; ++k) {
            after = after && inkAt(i, band.last + k);
            before = before && inkAt(i, band.first - k);
        }
        if (after)
            for (int k = 1; k <= reach; ++k)
                weight += darknessAt(i, band.last + k);
        if (before)
            for (int k = 1; k <= reach; ++k)
                weight += darknessAt(i, band.first - k);
        weights.append(weight);
        tickAfter.append(after);
        tickBefore.append(before);
    }
    Ticks ticks;
    const auto runFrom = [&](int along, int from, int step) {
        int length = 0;
        while (length < 40 && inkAt(along, from + step * length))
            ++length;
        return length;
    };
    struct Group {
        int first, end;
        bool after, before;
    };
    QVector<Group> groups;
    int afterOnly = 0, beforeOnly = 0, both = 0;
    int i = 0;
    while (i < weights.size()) {
        if (weights[i] <= 0) {
            ++i;
            continue;
        }
        Group group{i, i, false, false};
        while (group.end < weights.size() && weights[group.end] > 0) {
            group.after = group.after || tickAfter[group.end];
            group.before = group.before || tickBefore[group.end];
            ++group.end;
        }
        i = group.end;
        if (group.end - group.first > 8)
            continue;
        groups.append(group);
        afterOnly += group.after && !group.before;
        beforeOnly += group.before && !group.after;
        both += group.after && group.before;
    }
    // The sides the axis's ticks usually take: ink on another side of one tick is something else
    // touching the axis there, a curve or a label, and would pull its centre away.
    const bool usualAfter = afterOnly >= beforeOnly || both > afterOnly + beforeOnly;
    const bool usualBefore = beforeOnly >= afterOnly || both > afterOnly + beforeOnly;
    for (const Group& group : groups) {
        bool after = group.after, before = group.before;
        if ((after && usualAfter) || (before && usualBefore)) {
            after = after && usualAfter;
            before = before && usualBefore;
        }
        // The centre of all the tick's ink, its lighter edges of antialiasing included.
        double w = 0, sum = 0;
        for (int along = band.start - 3 + group.first - 2; along <= band.start - 3 + group.end + 1;
             ++along) {
            double d = 0;
            for (int m = 1; m <= reach; ++m)
                d += (after ? darknessAt(along, band.last + m) : 0) +
                     (before ? darknessAt(along, band.first - m) : 0);
            w += d;
            sum += d * along;
        }
        ticks.positions.append(sum / w);
        const int along = int(std::lround(sum / w));
        const int runAfter = runFrom(along, band.last + 1, 1);
        const int runBefore = runFrom(along, band.first - 1, -1);
        if (runAfter < 40)
            ticks.reachAfter = std::max(ticks.reachAfter, runAfter);
        if (runBefore < 40)
            ticks.reachBefore = std::max(ticks.reachBefore, runBefore);
    }
    return ticks;
}

// A block of ink: a label or part of one.
struct InkBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool isEmpty() const { return right < left || bottom < top; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The ink within a box shrunk to the rows and columns that hold some.
InkBox tightened(const Grey& grey, const InkBox& box) {
    InkBox tight{box.right + 1, box.bottom + 1, box.left - 1, box.top - 1};
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
            if (grey.ink(x, y)) {
                tight.left = std::min(tight.left, x);
                tight.right = std::max(tight.right, x);
                tight.top = std::min(tight.top, y);
                tight.bottom = std::max(tight.bottom, y);
            }
    return tight;
}

// Splits the ink inside `area` into blocks along `horizontal` (columns when true), at gaps of at
// least `gap` empty lines.
QVector<InkBox> splitBlocks(const Grey& grey, const InkBox& area, bool horizontal, int gap) {
    QVector<InkBox> blocks;
    const int from = horizontal ? area.left : area.top;
    const int to = horizontal ? area.right : area.bottom;
    int start = -1, lastInk = -1;
    const auto lineHasInk = [&](int line) {
        if (horizontal) {
            for (int y = area.top; y <= area.bottom; ++y)
                if (grey.ink(line, y))
                    return true;
        } else {
            for (int x = area.left; x <= area.right; ++x)
                if (grey.ink(x, line))
                    return true;
        }
        return false;
    };
    const auto close = [&] {
        InkBox box = area;
        if (horizontal) {
            box.left = start;
            box.right = lastInk;
        } else {
            box.top = start;
            box.bottom = lastInk;
        }
        box = tightened(grey, box);
        if (!box.isEmpty())
            blocks.append(box);
    };
    for (int line = from; line <= to; ++line) {
        if (!lineHasInk(line))
            continue;
        if (start >= 0 && line - lastInk > gap) {
            close();
            start = -1;
        }
        if (start < 0)
            start = line;
        lastInk = line;
    }
    if (start >= 0)
        close();
    return blocks;
}

// The band of label ink beside an axis: from `first` outwards (step +1 or -1) across lines of
// the given extent, past the ticks, up to a gap of `gap` empty lines.
std::optional<std::pair<int, int>> labelBand(const Grey& grey, bool rows, int first, int step,
                                             int limit, int extentFrom, int extentTo,
                                             const QVector<double>& ticks, int gap) {
    const auto lineInk = [&](int line, bool skipTicks) {
        int count = 0;
        for (int i = extentFrom; i <= extentTo; ++i) {
            const bool ink = rows ? grey.ink(i, line) : grey.ink(line, i);
            if (!ink)
                continue;
            if (skipTicks && std::any_of(ticks.begin(), ticks.end(),
                                         [&](double t) { return std::abs(t - i) <= 3; }))
                continue;
            ++count;
        }
        return count;
    };
    int line = first;
    int travelled = 0;
    while (travelled < limit && lineInk(line, true) == 0) {
        line += step;
        ++travelled;
    }
    if (travelled >= limit)
        return std::nullopt;
    const int bandStart = line;
    int lastInk = line;
    while (travelled < limit && std::abs(line - lastInk) <= gap) {
        if (lineInk(line, false) > 0)
            lastInk = line;
        line += step;
        ++travelled;
    }
    return std::pair<int, int>(std::min(bandStart, lastInk), std::max(bandStart, lastInk));
}

// A label box whose right end is raised above the rest, as the exponent of "10" is: the box of
// the base and the box of the exponent, or nothing.
std::optional<std::pair<InkBox, InkBox>> raisedExponent(const Grey& grey, const InkBox& box) {
    const int raisedBelow = box.top + int(box.height() * 0.6);
    int split = -1;
    bool sawRaised = false;
    for (int x = box.right; x >= box.left; --x) {
        int lowest = -1;
        for (int y = box.bottom; y >= box.top; --y)
            if (grey.ink(x, y)) {
                lowest = y;
                break;
            }
        if (lowest < 0)
            continue;
        if (lowest <= raisedBelow) {
            sawRaised = true;
            split = x;
        } else {
            break;
        }
    }
    if (!sawRaised || split <= box.left + 2 || box.right - split < 1)
        return std::nullopt;
    const InkBox base = tightened(grey, {box.left, box.top, split - 1, box.bottom});
    const InkBox exponent = tightened(grey, {split, box.top, box.right, box.bottom});
    if (base.isEmpty() || exponent.isEmpty() || base.height() < box.height() * 0.6)
        return std::nullopt;
    return std::pair<InkBox, InkBox>(base, exponent);
}

// Whether a raised exponent begins with a minus: a first stroke flat and thin. Small as it is, the
// OCR engine often drops it.
bool startsWithMinus(const Grey& grey, const InkBox& box) {
    int top = box.bottom + 1, bottom = box.top - 1, right = box.left;
    for (int x = box.left; x <= box.right; ++x) {
        bool ink = false;
        for (int y = box.top; y <= box.bottom; ++y)
            if (grey.ink(x, y)) {
                ink = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (!ink)
            break;
        right = x;
    }
    const int width = right - box.left + 1, height = bottom - top + 1;
    return height > 0 && height * 4 <= box.height() && width >= 2 * height && right < box.right;
}

QImage pieceOf(const Grey& grey, const InkBox& box) {
    const int margin = 4;
    QImage piece(box.width() + 2 * margin, box.height() + 2 * margin, QImage::Format_Grayscale8);
    piece.fill(255);
    for (int y = box.top; y <= box.bottom; ++y) {
        uchar* line = piece.scanLine(y - box.top + margin);
        for (int x = box.left; x <= box.right; ++x)
            line[x - box.left + margin] = uchar(grey.at(x, y));
    }
    return piece;
}

struct AxisSide {
    bool xAxis = true;
    LineBand band;
    std::pair<double, double> centre; // across = offset + slope * along
    Ticks ticks;
    QVector<InkBox> boxes;
};

} // namespace

AxesProposal findAxes(const QImage& picture, const std::atomic<bool>* cancelled) {
    AxesProposal proposal;
    if (picture.isNull() || picture.width() < 40 || picture.height() < 40) {
        proposal.message = AxesFinderText::tr("There is no picture to find axes on.");
        return proposal;
    }
    const Grey original(picture.convertToFormat(QImage::Format_Grayscale8));
    const double turn = axesTurn(original);
    if (cancelledBy(cancelled))
        return proposal;

    // The picture turned upright, and the way back to the picture's own pixels.
    QTransform upright;
    std::optional<Grey> turned;
    if (turn != 0) {
        QTransform rotation;
        rotation.rotate(-turn);
        upright = QImage::trueMatrix(rotation, picture.width(), picture.height());
        const QRect bounds = upright.mapRect(picture.rect());
        QImage canvas(bounds.size(), QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(upright);
            painter.drawImage(0, 0, original.image);
        }
        turned.emplace(canvas.convertToFormat(QImage::Format_Grayscale8));
    }
    const Grey& grey = turned ? *turned : original;
    // Pixel (i, j) covers [i, i + 1) x [j, j + 1) of the plane the picture was turned in.
    const QTransform back = QTransform::fromTranslate(0.5, 0.5) * upright.inverted() *
                            QTransform::fromTranslate(-0.5, -0.5);

    const QVector<LineBand> rowsBands =
        lineBands(longestRuns(grey, false), int(grey.width * kMinLineShare));
    const QVector<LineBand> colsBands =
        lineBands(longestRuns(grey, true), int(grey.height * kMinLineShare));
    if (cancelledBy(cancelled))
        return proposal;
    if (rowsBands.isEmpty() || colsBands.isEmpty()) {
        proposal.message = AxesFinderText::tr("Find Axes found no axis lines on this picture. Pick the four axis "
                              "points by hand.");
        return proposal;
    }
    AxisSide x{true, widened(grey, rowsBands.last(), false), {}, {}, {}};
    AxisSide y{false, widened(grey, colsBands.first(), true), {}, {}, {}};
    x.centre = bandCentreLine(grey, x.band, false);
    y.centre = bandCentreLine(grey, y.band, true);
    x.ticks = tickPositions(grey, x.band, false);
    y.ticks = tickPositions(grey, y.band, true);

    // Labels under the X axis and left of the Y axis.
    const int spanX = x.band.end - x.band.start, spanY = y.band.end - y.band.start;
    const int xFrom = std::max(0, x.band.start - spanX / 10);
    const int xTo = std::min(grey.width - 1, x.band.end + spanX / 10);
    // The label band is looked for right of the Y axis and above the X axis, where the other
    // axis's labels cannot start it; its labels are then split over the whole width.
    const std::optional<std::pair<int, int>> xRows =
        labelBand(grey, true, x.band.last + 1 + x.ticks.reachAfter, 1, grey.height / 4,
                  std::max(xFrom, y.band.first - 1), xTo, x.ticks.positions, 2);
    int xLabelsTop = grey.height;
    if (xRows) {
        xLabelsTop = xRows->first;
        const int height = xRows->second - xRows->first + 1;
        x.boxes = splitBlocks(grey, {xFrom, xRows->first, xTo, xRows->second}, true,
                              std::max(5, height / 2));
    }
    const int yFrom = std::max(0, y.band.start - 10);
    const int yTo = std::min(xLabelsTop - 1, y.band.end + 10);
    const int yGap = std::max(4, grey.height / 150);
    const std::optional<std::pair<int, int>> yCols =
        labelBand(grey, false, y.band.first - 1 - y.ticks.reachBefore, -1, grey.width / 4, yFrom,
                  std::min(yTo, x.band.last), y.ticks.positions, yGap);
    if (yCols)
        y.boxes = splitBlocks(grey, {yCols->first, yFrom, yCols->second, yTo}, false, 1);
    if (cancelledBy(cancelled))
        return proposal;

    // One OCR pass over every label, the raised exponents as pieces of their own.
    QVector<QImage> pieces;
    struct LabelPieces {
        AxisSide* side;
        InkBox box;
        int base, exponent; // piece indexes; exponent -1 when there is none
        bool negativeExponent = false;
    };
    QVector<LabelPieces> labels;
    for (AxisSide* side : {&x, &y})
        for (const InkBox& box : side->boxes) {
            if (box.width() > grey.width / 4 || box.height() > grey.height / 8)
                continue;
            const auto raised = raisedExponent(grey, box);
            if (raised) {
                pieces.append(pieceOf(grey, raised->first));
                pieces.append(pieceOf(grey, raised->second));
                labels.append({side, box, int(pieces.size()) - 2, int(pieces.size()) - 1,
                               startsWithMinus(grey, raised->second)});
            } else {
                pieces.append(pieceOf(grey, box));
                labels.append({side, box, int(pieces.size()) - 1, -1});
            }
        }
    const QStringList texts = readTextPieces(pieces);
    if (cancelledBy(cancelled))
        return proposal;

    QVector<AxisReading> readings[2];
    QVector<int> labelOfReading[2];
    for (int i = 0; i < labels.size(); ++i) {
        const LabelPieces& label = labels[i];
        QString exponent = label.exponent >= 0 ? texts[label.exponent] : QString();
        if (label.negativeExponent && !exponent.isEmpty() && !exponent.startsWith(QLatin1Char('-')))
            exponent.prepend(QLatin1Char('-'));
        QString shown = texts[label.base];
        std::optional<double> value = tickLabelNumber(shown, exponent);
        if (label.exponent >= 0) {
            if (value)
                shown += QLatin1Char('^') + exponent;
            else {
                // Not a power after all: the raised part is read as a piece of the label.
                shown += exponent;
                value = tickLabelNumber(shown);
            }
        }
        const QRectF box(label.box.left, label.box.top, label.box.width(), label.box.height());
        proposal.labels.append({back.mapRect(box), shown, label.side->xAxis, false});
        if (!value)
            continue;
        const AxisSide& side = *label.side;
        const double centre = side.xAxis ? box.center().x() : box.center().y();
        const double reach = side.xAxis ? std::max(8.0, box.width() / 2.0 + 2) : box.height();
        double position = centre;
        double nearest = reach;
        for (const double tick : side.ticks.positions)
            if (std::abs(tick - centre) < nearest) {
                nearest = std::abs(tick - centre);
                position = tick;
            }
        const int axis = side.xAxis ? 0 : 1;
        readings[axis].append({position, *value});
        labelOfReading[axis].append(int(proposal.labels.size()) - 1);
    }

    const QString axisNames[2] = {AxesFinderText::tr("X axis"), AxesFinderText::tr("Y axis")};
    ScaleFit fits[2];
    for (int axis = 0; axis < 2; ++axis) {
        if (readings[axis].size() < 3) {
            proposal.message =
                AxesFinderText::tr("Find Axes read %1 numbers beside the %2; it needs at least three "
                   "to be sure. Pick the four axis points by hand.")
                    .arg(readings[axis].size())
                    .arg(axisNames[axis]);
            return proposal;
        }
        const double length = axis == 0 ? spanX : spanY;
        fits[axis] = fitScale(readings[axis], std::max(2.0, length * 0.004));
        if (!fits[axis].found) {
            proposal.message = AxesFinderText::tr("The numbers read beside the %1 follow no linear or logarithmic "
                                  "scale. Pick the four axis points by hand.")
                                   .arg(axisNames[axis]);
            return proposal;
        }
        for (const int k : fits[axis].inliers)
            proposal.labels[labelOfReading[axis][k]].fits = true;
    }

    // The two fitted labels farthest apart on each axis, placed where the fitted scale puts
    // their values on the axis line.
    for (int axis = 0; axis < 2; ++axis) {
        const ScaleFit& fit = fits[axis];
        int low = fit.inliers.first(), high = low;
        for (const int k : fit.inliers) {
            if (readings[axis][k].position < readings[axis][low].position)
                low = k;
            if (readings[axis][k].position > readings[axis][high].position)
                high = k;
        }
        const AxisSide& side = axis == 0 ? x : y;
        const int ends[2] = {low, high};
        for (int e = 0; e < 2; ++e) {
            const double value = readings[axis][ends[e]].value;
            const double w = fit.logarithmic ? std::log(value) : value;
            const double along = (w - fit.offset) / fit.slope;
            const double across = side.centre.first + side.centre.second * along;
            const QPointF upright = axis == 0 ? QPointF(along, across) : QPointF(across, along);
            proposal.picks[axis * 2 + e] = back.map(upright);
            proposal.values[axis * 2 + e] = value;
        }
    }
    proposal.logX = fits[0].logarithmic;
    proposal.logY = fits[1].logarithmic;
    proposal.residualX = fits[0].residual;
    proposal.residualY = fits[1].residual;
    const auto axisLine = [&](const AxisSide& side) {
        const auto at = [&](double along) {
            const double across = side.centre.first + side.centre.second * along;
            return back.map(side.xAxis ? QPointF(along, across) : QPointF(across, along));
        };
        return QLineF(at(side.band.start), at(side.band.end));
    };
    proposal.xAxis = axisLine(x);
    proposal.yAxis = axisLine(y);
    proposal.found = true;

    const int fittedX = int(fits[0].inliers.size()), fittedY = int(fits[1].inliers.size());
    proposal.message = AxesFinderText::tr("Found %1 of %2 X labels on a %3 scale (residual %4 px) and %5 of %6 Y "
                          "labels on a %7 scale (residual %8 px). Check the four points and "
                          "their values, then press Calibrate.")
                           .arg(fittedX)
                           .arg(readings[0].size())
                           .arg(proposal.logX ? AxesFinderText::tr("logarithmic") : AxesFinderText::tr("linear"))
                           .arg(proposal.residualX, 0, 'f', 2)
                           .arg(fittedY)
                           .arg(readings[1].size())
                           .arg(proposal.logY ? AxesFinderText::tr("logarithmic") : AxesFinderText::tr("linear"))
                           .arg(proposal.residualY, 0, 'f', 2);
    const bool doubtful = fittedX * 4 < readings[0].size() * 3 ||
                          fittedY * 4 < readings[1].size() * 3 || proposal.residualX > 1.0 ||
                          proposal.residualY > 1.0;
    if (doubtful)
        proposal.message += QLatin1Char(' ') + AxesFinderText::tr("Warning: some labels do not fit; the proposal "
                                                  "may be wrong.");
    proposal.doubtful = doubtful;
    return proposal;
}
