#include "core/ScatterMarkerSearch.h"

#include "core/ColourMatch.h"
#include "core/PixelReader.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The context of these messages in the translation catalogues.
struct ScatterMarkerSearchText {
    Q_DECLARE_TR_FUNCTIONS(ScatterMarkerSearch)
};

// How far from the click a pixel of the colour is looked for.
constexpr int seedRadius = 6;
// Matching pixels this close (in rows and columns) belong to one blob, so that noise breaking a
// thin outline does not split a hollow marker.
constexpr int joinDistance = 2;
// The largest blob taken as a marker, in pixels; a larger one is an area of the colour.
constexpr qint64 largestMarker = 250000;
// The most markers one blob is split into.
constexpr int mostInOneBlob = 8;
// Below this share of the colour a pixel around a marker counts as paper: noise in the paper
// would otherwise pull the centre toward the middle of the area weighed.
constexpr double noiseShare = 0.08;
// Rows between progress reports.
constexpr int progressRows = 256;

enum : uchar { Paper = 0, Unvisited = 1, Visited = 2 };

// A blob of matching pixels.
struct Blob {
    std::vector<QPoint> pixels; // in picture pixels
    QRect bounds;
};

struct WeightedPixel {
    QPointF at;
    double weight;
};

class MarkerFinder {
public:
    MarkerFinder(const PixelReader& pixels, const ColourMatch& match,
                 const ExtractionProgress& progress)
        : m_pixels(pixels), m_match(match), m_progress(progress), m_area(pixels.area()) {}

    // Marks the matching pixels; false when cancelled.
    bool readMask() {
        m_mask.assign(size_t(m_area.width()) * size_t(m_area.height()), Paper);
        std::vector<QRgb> row(size_t(m_area.width()));
        for (int y = m_area.top(); y <= m_area.bottom(); ++y) {
            if ((y - m_area.top()) % progressRows == 0 &&
                !report(y - m_area.top(), 2 * m_area.height()))
                return false;
            m_pixels.readRow(y, m_area.left(), m_area.width(), row.data());
            uchar* line = &m_mask[index(QPoint(m_area.left(), y))];
            for (int i = 0; i < m_area.width(); ++i)
                line[i] = m_match.matches(row[size_t(i)]) ? Unvisited : Paper;
        }
        return true;
    }

    // The matching pixel nearest to `seed`, if one lies within seedRadius.
    std::optional<QPoint> nearestMatching(QPointF seed) const {
        const QPoint centre = seed.toPoint();
        std::optional<QPoint> best;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (int y = centre.y() - seedRadius; y <= centre.y() + seedRadius; ++y)
            for (int x = centre.x() - seedRadius; x <= centre.x() + seedRadius; ++x) {
                const QPoint p(x, y);
                if (!m_area.contains(p) || m_mask[index(p)] == Paper)
                    continue;
                const double distance = std::hypot(x - seed.x(), y - seed.y());
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = p;
                }
            }
        return best;
    }

    // The blob holding `start`, marked as visited; its pixels are kept up to `keepAtMost`.
    Blob blobAt(QPoint start, qint64 keepAtMost) {
        Blob blob;
        blob.bounds = QRect(start, start);
        m_stack.clear();
        m_stack.push_back(start);
        m_mask[index(start)] = Visited;
        qint64 count = 0;
        while (!m_stack.empty()) {
            const QPoint p = m_stack.back();
            m_stack.pop_back();
            if (++count <= keepAtMost)
                blob.pixels.push_back(p);
            blob.bounds |= QRect(p, p);
            for (int dy = -joinDistance; dy <= joinDistance; ++dy)
                for (int dx = -joinDistance; dx <= joinDistance; ++dx) {
                    const QPoint q(p.x() + dx, p.y() + dy);
                    if (m_area.contains(q) && m_mask[index(q)] == Unvisited) {
                        m_mask[index(q)] = Visited;
                        m_stack.push_back(q);
                    }
                }
        }
        m_lastCount = count;
        return blob;
    }
    qint64 lastCount() const { return m_lastCount; }

    // How near the chosen colour the blob's nearest pixel comes, and the white paper lies.
    float nearestDistance(const Blob& blob) const {
        float nearest = std::numeric_limits<float>::max();
        for (const QPoint& p : blob.pixels)
            nearest = std::min(nearest, m_match.distance(m_pixels.pixel(p.x(), p.y())));
        return nearest;
    }
    float paperDistance() const { return m_match.distance(RgbF{255, 255, 255}); }

    // Calls `visit` for every blob not yet visited, row by row; false when cancelled.
    template <typename Visit> bool forEachBlob(qint64 keepAtMost, Visit visit) {
        for (int y = m_area.top(); y <= m_area.bottom(); ++y) {
            if ((y - m_area.top()) % progressRows == 0 &&
                !report(m_area.height() + y - m_area.top(), 2 * m_area.height()))
                return false;
            for (int x = m_area.left(); x <= m_area.right(); ++x)
                if (m_mask[index(QPoint(x, y))] == Unvisited) {
                    const Blob blob = blobAt(QPoint(x, y), keepAtMost);
                    visit(blob, m_lastCount);
                }
        }
        return true;
    }

    // The pixels of a blob and the soft edge around it, each weighted by its share of the
    // colour against the paper beside the blob.
    std::vector<WeightedPixel> weighted(const Blob& blob) const {
        const QRect around =
            blob.bounds.adjusted(-joinDistance, -joinDistance, joinDistance, joinDistance) & m_area;
        // The paper: the colour farthest from the chosen one on a ring around the blob.
        const QRect ring = blob.bounds.adjusted(-3, -3, 3, 3) & m_area;
        RgbF paper{255, 255, 255};
        float farthest = -1;
        const auto considerPaper = [&](int x, int y) {
            const RgbF c = m_pixels.pixel(x, y);
            const float d = m_match.distance(c);
            if (d > farthest) {
                farthest = d;
                paper = c;
            }
        };
        for (int x = ring.left(); x <= ring.right(); ++x) {
            considerPaper(x, ring.top());
            considerPaper(x, ring.bottom());
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            considerPaper(ring.left(), y);
            considerPaper(ring.right(), y);
        }
        // The blob's own pixels, and the unmatched pixels within joinDistance of them.
        std::vector<uchar> near(size_t(around.width()) * size_t(around.height()), 0);
        const auto local = [&](QPoint p) {
            return size_t(p.y() - around.top()) * size_t(around.width()) +
                   size_t(p.x() - around.left());
        };
        for (const QPoint& p : blob.pixels)
            for (int dy = -joinDistance; dy <= joinDistance; ++dy)
                for (int dx = -joinDistance; dx <= joinDistance; ++dx) {
                    const QPoint q(p.x() + dx, p.y() + dy);
                    if (around.contains(q))
                        near[local(q)] =
                            std::max<uchar>(near[local(q)], dx == 0 && dy == 0 ? 2 : 1);
                }
        std::vector<WeightedPixel> result;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const QPoint p(x, y);
                const uchar kind = near[local(p)];
                if (kind == 0 || (kind == 1 && m_mask[index(p)] != Paper))
                    continue;
                const double weight = m_match.share(m_pixels.pixel(x, y), paper);
                if (weight > noiseShare)
                    result.push_back({QPointF(x, y), weight});
            }
        return result;
    }

private:
    size_t index(QPoint p) const {
        return size_t(p.y() - m_area.top()) * size_t(m_area.width()) +
               size_t(p.x() - m_area.left());
    }
    bool report(qint64 done, qint64 total) const {
        return !m_progress ||
               m_progress(int(std::min<qint64>(99, done * 100 / std::max<qint64>(total, 1))));
    }

    const PixelReader& m_pixels;
    const ColourMatch& m_match;
    const ExtractionProgress& m_progress;
    QRect m_area;
    std::vector<uchar> m_mask;
    std::vector<QPoint> m_stack;
    qint64 m_lastCount = 0;
};

double inkOf(const std::vector<WeightedPixel>& pixels) {
    double sum = 0;
    for (const WeightedPixel& p : pixels)
        sum += p.weight;
    return sum;
}

QPointF centreOf(const std::vector<WeightedPixel>& pixels) {
    double sum = 0;
    QPointF moment;
    for (const WeightedPixel& p : pixels) {
        sum += p.weight;
        moment += p.weight * p.at;
    }
    return sum > 0 ? moment / sum : QPointF();
}

// Splits the weighted pixels of a blob into `count` markers: centres spread along the blob's
// longest direction, then each pixel given to the nearest centre until they settle. Returns the
// centres and, through `shares`, the pixels given to each.
std::vector<QPointF> splitBlob(const std::vector<WeightedPixel>& pixels, int count,
                               std::vector<std::vector<WeightedPixel>>& shares) {
    const QPointF mean = centreOf(pixels);
    double xx = 0, xy = 0, yy = 0;
    for (const WeightedPixel& p : pixels) {
        const QPointF d = p.at - mean;
        xx += p.weight * d.x() * d.x();
        xy += p.weight * d.x() * d.y();
        yy += p.weight * d.y() * d.y();
    }
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    const QPointF along(std::cos(angle), std::sin(angle));
    std::vector<double> positions;
    for (const WeightedPixel& p : pixels)
        positions.push_back(QPointF::dotProduct(p.at - mean, along));
    std::sort(positions.begin(), positions.end());
    std::vector<QPointF> centres;
    for (int i = 0; i < count; ++i) {
        const double quantile = positions[size_t((i + 0.5) / count * (positions.size() - 1))];
        centres.push_back(mean + quantile * along);
    }
    for (int round = 0; round < 12; ++round) {
        shares.assign(size_t(count), {});
        for (const WeightedPixel& p : pixels) {
            size_t nearest = 0;
            double best = std::numeric_limits<double>::infinity();
            for (size_t c = 0; c < centres.size(); ++c) {
                const QPointF d = p.at - centres[c];
                const double distance = QPointF::dotProduct(d, d);
                if (distance < best) {
                    best = distance;
                    nearest = c;
                }
            }
            shares[nearest].push_back(p);
        }
        for (size_t c = 0; c < centres.size(); ++c)
            if (!shares[c].empty())
                centres[c] = centreOf(shares[c]);
    }
    return centres;
}

// The weighted pixels of a blob as a grid over a rectangle of the picture, 0 where none lies.
class WeightGrid {
public:
    explicit WeightGrid(const std::vector<WeightedPixel>& pixels) {
        for (const WeightedPixel& p : pixels)
            m_rect |= QRect(p.at.toPoint(), QSize(1, 1));
        m_weights.assign(size_t(m_rect.width()) * size_t(m_rect.height()), 0.0);
        for (const WeightedPixel& p : pixels)
            m_weights[index(p.at.toPoint())] = p.weight;
    }
    QRect rect() const { return m_rect; }
    double at(QPoint p) const { return m_rect.contains(p) ? m_weights[index(p)] : 0.0; }

private:
    size_t index(QPoint p) const {
        return size_t(p.y() - m_rect.top()) * size_t(m_rect.width()) +
               size_t(p.x() - m_rect.left());
    }
    QRect m_rect;
    std::vector<double> m_weights;
};

// Where the clicked marker, laid over a blob of several, matches it best near `guess`: the
// centre of the placement whose squared differences are least, refined between pixels by a
// parabola through the neighbouring placements. Another marker touching it only adds colour
// where the clicked one has paper, so it pushes the placement away rather than pulling it.
QPointF placeTemplate(const WeightGrid& marker, QPointF markerCentre, const WeightGrid& blob,
                      QPointF guess, int searchRadius) {
    const QRect shape = marker.rect();
    const auto mismatch = [&](QPoint shift) {
        double sum = 0;
        for (int y = shape.top(); y <= shape.bottom(); ++y)
            for (int x = shape.left(); x <= shape.right(); ++x) {
                const QPoint p(x, y);
                const double d = marker.at(p) - blob.at(p + shift);
                sum += d * d;
            }
        return sum;
    };
    const QPointF start = guess - markerCentre;
    const QPoint first(int(std::lround(start.x())), int(std::lround(start.y())));
    // Every third placement over the whole search, then every one around the best of those.
    QPoint best = first;
    double bestMismatch = std::numeric_limits<double>::infinity();
    const auto tryAround = [&](QPoint centre, int radius, int step) {
        for (int dy = -radius; dy <= radius; dy += step)
            for (int dx = -radius; dx <= radius; dx += step) {
                const double m = mismatch(centre + QPoint(dx, dy));
                if (m < bestMismatch) {
                    bestMismatch = m;
                    best = centre + QPoint(dx, dy);
                }
            }
    };
    constexpr int coarseStep = 3;
    tryAround(first, searchRadius / coarseStep * coarseStep, coarseStep);
    tryAround(best, coarseStep - 1, 1);
    const auto between = [](double before, double here, double after) {
        const double curvature = before - 2 * here + after;
        return curvature > 0 ? std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5) : 0.0;
    };
    const double along =
        between(mismatch(best - QPoint(1, 0)), bestMismatch, mismatch(best + QPoint(1, 0)));
    const double across =
        between(mismatch(best - QPoint(0, 1)), bestMismatch, mismatch(best + QPoint(0, 1)));
    return markerCentre + QPointF(best) + QPointF(along, across);
}

} // namespace

MarkerSearchResult findScatterMarkers(const QImage& picture, const MarkerSearchRequest& request,
                                      const ExtractionProgress& progress) {
    const QRect area = request.searchBox.intersected(picture.rect());
    if (picture.isNull() || area.isEmpty())
        throw UserError(ScatterMarkerSearchText::tr("The search area lies outside the picture."));
    if (!std::isfinite(request.seed.x()) || !std::isfinite(request.seed.y()) ||
        !QRectF(area).adjusted(-0.5, -0.5, 0.5, 0.5).contains(request.seed))
        throw UserError(
            ScatterMarkerSearchText::tr("The starting point lies outside the search area."));
    const ColourMatch match(request.colour, request.tolerance);
    const PixelReader pixels(picture, area);
    MarkerFinder finder(pixels, match, progress);
    MarkerSearchResult result;
    if (!finder.readMask()) {
        result.cancelled = true;
        return result;
    }

    const std::optional<QPoint> start = finder.nearestMatching(request.seed);
    if (!start)
        throw UserError(ScatterMarkerSearchText::tr(
            "No marker of the chosen colour was found at the point clicked."));
    const Blob clicked = finder.blobAt(*start, largestMarker);
    const qint64 area0 = finder.lastCount();
    if (area0 > largestMarker || clicked.bounds.width() > 500 || clicked.bounds.height() > 500)
        throw UserError(ScatterMarkerSearchText::tr(
            "The chosen colour fills an area there, not a marker: choose the "
            "marker's colour or a smaller tolerance."));

    // How far a marker's extent and colour may stray from the clicked one's: noise and
    // anti-aliasing change a few edge pixels, more on a small marker. The colour held, each
    // pixel weighted by its share, stays when a thin outline falls between pixels, where the
    // count of matching pixels does not, and it tells a blob of a neighbouring hue that only
    // just matches.
    const std::vector<WeightedPixel> clickedPixels = finder.weighted(clicked);
    const WeightGrid clickedGrid(clickedPixels);
    const QPointF clickedCentre = centreOf(clickedPixels);
    const double ink0 = inkOf(clickedPixels);
    const double width0 = clicked.bounds.width();
    const double height0 = clicked.bounds.height();
    const double widthSlack = std::max(2.0, 0.25 * width0);
    const double heightSlack = std::max(2.0, 0.25 * height0);
    const double inkSlack = std::max(2.0, 0.25 * ink0);
    const auto fitsOne = [&](QSizeF size, double ink) {
        return std::abs(size.width() - width0) <= widthSlack &&
               std::abs(size.height() - height0) <= heightSlack && std::abs(ink - ink0) <= inkSlack;
    };
    const int searchRadius = int(std::ceil(std::max(2.0, 0.2 * std::max(width0, height0))));
    // A blob none of whose pixels comes as near the colour as the clicked marker's do, within
    // about a sixth of the way to the paper, is of a neighbouring hue that only just matches.
    const float nearestAllowed = finder.nearestDistance(clicked) + 0.15f * finder.paperDistance();

    std::vector<QPointF> centres;
    centres.push_back(clickedCentre);
    const qint64 keepAtMost = mostInOneBlob * area0 + 64;
    const bool finished = finder.forEachBlob(keepAtMost, [&](const Blob& blob, qint64 count) {
        // Specks of noise are not blobs of any kind.
        if (count < 0.2 * area0)
            return;
        if (count > keepAtMost || finder.nearestDistance(blob) > nearestAllowed) {
            ++result.leftOut;
            return;
        }
        const std::vector<WeightedPixel> blobPixels = finder.weighted(blob);
        const double ink = inkOf(blobPixels);
        const QSizeF size = blob.bounds.size();
        if (fitsOne(size, ink)) {
            centres.push_back(centreOf(blobPixels));
            return;
        }
        const bool larger =
            size.width() > width0 + widthSlack || size.height() > height0 + heightSlack;
        int markers = int(std::lround(ink / ink0));
        if (markers < 2 && larger && ink >= 1.2 * ink0)
            markers = 2;
        if (markers < 2 || markers > mostInOneBlob || !larger ||
            size.width() > markers * width0 + widthSlack ||
            size.height() > markers * height0 + heightSlack) {
            ++result.leftOut;
            return;
        }
        std::vector<std::vector<WeightedPixel>> shares;
        std::vector<QPointF> split = splitBlob(blobPixels, markers, shares);
        // Each part must look like one marker (of which overlapping ones hide a little).
        for (const std::vector<WeightedPixel>& share : shares) {
            QRectF bounds;
            for (const WeightedPixel& p : share)
                if (p.weight >= 0.5)
                    bounds |= QRectF(p.at, QSizeF(1, 1));
            if (bounds.width() > width0 + widthSlack + 1 ||
                bounds.height() > height0 + heightSlack + 1 ||
                (bounds.width() < width0 - widthSlack - 1 &&
                 bounds.height() < height0 - heightSlack - 1)) {
                ++result.leftOut;
                return;
            }
        }
        ++result.split;
        const WeightGrid blobGrid(blobPixels);
        for (QPointF& centre : split)
            centre = placeTemplate(clickedGrid, clickedCentre, blobGrid, centre, searchRadius);
        centres.insert(centres.end(), split.begin(), split.end());
    });
    if (!finished) {
        result.cancelled = true;
        return result;
    }

    const QPointF xAxis = request.xAxis;
    std::sort(centres.begin(), centres.end(), [&xAxis](QPointF a, QPointF b) {
        return QPointF::dotProduct(a, xAxis) < QPointF::dotProduct(b, xAxis);
    });
    result.centres = QVector<QPointF>(centres.begin(), centres.end());
    if (progress)
        progress(100);
    return result;
}
