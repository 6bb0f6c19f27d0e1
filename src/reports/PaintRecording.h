#pragma once
// A painting done once and replayed on every page: a table's column header is the same on
// each of a book's thousand pages, yet Qt's document layout would walk its cells and shape
// its text again on each. The recording keeps the shapes as paths and the text as glyphs.
#include <QBrush>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <functional>
#include <vector>

class QPaintDevice;
class QPainter;

namespace rpt {

class PaintRecording {
public:
    // What `paint` draws, in the units of `like` (the device the text was laid out on).
    static PaintRecording record(QPaintDevice* like, const std::function<void(QPainter&)>& paint);

    void replay(QPainter& painter) const;
    bool isEmpty() const { return ops_.empty(); }

    struct Op {
        enum Kind { Fill, Stroke, Rects, Text, Pixmap } kind = Fill;
        QTransform transform;
        QPen pen;
        QBrush brush;
        QPainterPath path;            // Fill: filled with the brush and outlined with the pen; Stroke: outlined only
        QList<QRectF> rects;          // Rects: filled and outlined as Fill (written as rectangles)
        std::vector<QGlyphRun> runs;  // Text: one per font, placed
        QPixmap pixmap;               // Pixmap: drawn into `target` from `source`
        QRectF target, source;
    };

private:
    friend class RecordingEngine;
    std::vector<Op> ops_;
};

}  // namespace rpt
