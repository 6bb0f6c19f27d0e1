/*
 * Records what a QPainter draws as a list of PaintRecording::Op and later draws that list again on
 * another painter. record() puts a RecordingDevice under the painter, and its RecordingEngine
 * writes straight into the recording's ops_. The painter reports state changes through
 * updateState, which keeps the current transform, pen and brush and copies them into each op
 * pushed after. Rectangles and text are merged into the last op when its state matches, so a run
 * of borders or text pieces becomes one op. replay() sets each op's state on top of the target
 * painter's transform and draws it without shaping text again.
 */
#include "PaintRecording.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace rpt {

// Takes what a painter draws as paths, glyphs and pixmaps, each with the painter's state.
class RecordingEngine : public QPaintEngine {
public:
    // `like` supplies the font resolution that text is shaped against. `ops` is written directly
    // and must outlive the engine; record() passes the recording's own vector. Declaring every
    // feature asks QPainter to hand its calls through rather than emulate them.
    explicit RecordingEngine(QPaintDevice* like, std::vector<PaintRecording::Op>* ops)
        : QPaintEngine(QPaintEngine::AllFeatures), like_(like), ops_(ops) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the transform, pen and brush are kept; other dirty flags such as clipping or opacity
    // are not stored and so do not reach the recording.
    void updateState(const QPaintEngineState& s) override
    {
        const auto dirty = s.state();
        if (dirty & DirtyTransform)
            transform_ = s.transform();
        if (dirty & DirtyPen)
            pen_ = s.pen();
        if (dirty & DirtyBrush)
            brush_ = s.brush();
    }

    void drawPath(const QPainterPath& path) override { add(PaintRecording::Op::Fill, path); }

    // PolylineMode is an open outline, so it becomes a Stroke. The other modes are closed and
    // filled, with the fill rule that the mode names.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            add(PaintRecording::Op::Stroke, path);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        add(PaintRecording::Op::Fill, path);
    }

    // Each line becomes its own subpath, so one Stroke op holds all `count` lines without joining
    // them end to end.
    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        add(PaintRecording::Op::Stroke, path);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // A table's borders come as a rectangle each: those drawn alike are drawn together.
        if (!ops_->empty()) {
            PaintRecording::Op& last = ops_->back();
            // Merging needs the same kind and an equal transform, pen and brush. For example, ten
            // cell borders drawn one call each with one pen become one Rects op holding ten
            // rectangles.
            if (last.kind == PaintRecording::Op::Rects && last.transform == transform_ && last.pen == pen_ && last.brush == brush_) {
                last.rects.append(QList<QRectF>(rects, rects + count));
                return;
            }
        }
        PaintRecording::Op op = state(PaintRecording::Op::Rects);
        op.rects = QList<QRectF>(rects, rects + count);
        ops_->push_back(std::move(op));
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        PaintRecording::Op op = state(PaintRecording::Op::Pixmap);
        op.target = target;
        op.source = source;
        op.pixmap = pixmap;
        ops_->push_back(std::move(op));
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override
    {
        drawPixmap(target, QPixmap::fromImage(image, flags), source);
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        // Shaped once here, as the document shaped it: the same text in the same font.
        QTextLayout layout(item.text(), QFont(item.font(), like_), like_);
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return;
        // The runs placed where they go; those of one font drawn together, as one text object.
        const QPointF at = baseline - QPointF(0, line.ascent());
        // A new Text op starts only when the last op is not text or its transform or pen differs.
        // The brush is not compared because replay draws text with the pen.
        if (ops_->empty() || ops_->back().kind != PaintRecording::Op::Text || ops_->back().transform != transform_ ||
            ops_->back().pen != pen_)
            ops_->push_back(state(PaintRecording::Op::Text));
        std::vector<QGlyphRun>& runs = ops_->back().runs;
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions)
                p += at;
            // Runs are matched by raw font. A match has this run's glyphs and shifted positions
            // appended, so each stored run already holds absolute positions for every glyph in
            // that font.
            auto same = std::find_if(runs.begin(), runs.end(), [&](const QGlyphRun& r) { return r.rawFont() == run.rawFont(); });
            if (same == runs.end()) {
                run.setPositions(positions);
                runs.push_back(run);
            } else {
                same->setGlyphIndexes(same->glyphIndexes() + run.glyphIndexes());
                same->setPositions(same->positions() + positions);
            }
        }
    }

private:
    // Copies the engine's current state into a fresh op of the given kind; every op pushed is
    // built from here.
    PaintRecording::Op state(PaintRecording::Op::Kind kind) const
    {
        PaintRecording::Op op;
        op.kind = kind;
        op.transform = transform_;
        op.pen = pen_;
        op.brush = brush_;
        return op;
    }
    void add(PaintRecording::Op::Kind kind, const QPainterPath& path)
    {
        PaintRecording::Op op = state(kind);
        op.path = path;
        ops_->push_back(std::move(op));
    }

    QPaintDevice* like_;
    std::vector<PaintRecording::Op>* ops_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

namespace {

// A paint device that reports `like`'s resolution, so text is measured as on the layout device,
// but has a very large size.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QPaintDevice* like, std::vector<PaintRecording::Op>* ops) : like_(like), engine_(like, ops) {}
    ~RecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // A 100000-pixel width and height keep any drawing from being clipped. The millimetre size is
    // derived from the X resolution for both axes: at 96 dpi, 100000 × 25.4 / 96 gives 26458.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            return int(100000 * 25.4 / like_->logicalDpiX());
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return like_->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return like_->logicalDpiY();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPaintDevice* like_;
    // Mutable because paintEngine() is const yet must return a modifiable engine.
    mutable RecordingEngine engine_;
};

}  // namespace

// The painter is ended before the device and its engine go out of scope, and only then is the
// recording returned.
PaintRecording PaintRecording::record(QPaintDevice* like, const std::function<void(QPainter&)>& paint)
{
    PaintRecording recording;
    RecordingDevice device(like, &recording.ops_);
    QPainter painter(&device);
    paint(painter);
    painter.end();
    return recording;
}

// Each op's transform is multiplied before the painter's own, so the recording lands where the
// caller has placed it. save() and restore() give the caller back its pen, brush and transform.
void PaintRecording::replay(QPainter& painter) const
{
    painter.save();
    const QTransform base = painter.transform();
    for (const Op& op : ops_) {
        painter.setTransform(op.transform * base);
        switch (op.kind) {
        case Op::Fill:
            painter.setPen(op.pen);
            painter.setBrush(op.brush);
            painter.drawPath(op.path);
            break;
        case Op::Rects:
            painter.setPen(op.pen);
            painter.setBrush(op.brush);
            painter.drawRects(op.rects.constData(), int(op.rects.size()));
            break;
        case Op::Stroke:
            // strokePath takes the pen directly and leaves the brush alone, so a Stroke op is
            // never filled.
            painter.strokePath(op.path, op.pen);
            break;
        case Op::Text:
            painter.setPen(op.pen);
            for (const QGlyphRun& run : op.runs)
                painter.drawGlyphRun(QPointF(0, 0), run);
            break;
        case Op::Pixmap:
            painter.drawPixmap(op.target, op.pixmap, op.source);
            break;
        }
    }
    painter.restore();
}

}  // namespace rpt
