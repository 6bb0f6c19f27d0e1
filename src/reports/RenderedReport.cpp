#include "RenderedReport.h"

#include "Errors.h"
#include "Formats.h"
#include "ReportExpression.h"
#include "WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocumentWriter>
#include <QUrl>
#include <xlsxwriter.h>

namespace rpt {

namespace {
constexpr double pointsToPx = RenderedReport::Dpi / 72.0;

QString wrapHtml(const QString& body) { return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>"); }

// A band's text. Pictures come from the report (fields) or from files in the template's
// folder, never from anywhere else on the machine, and never larger than the limit.
class BandDocument : public QTextDocument {
public:
    explicit BandDocument(QString templatePath) : templatePath_(std::move(templatePath)) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != QTextDocument::ImageResource)
            return {};
        if (name.scheme() == QLatin1String("data"))
            return QTextDocument::loadResource(type, name);
        const QString file = allowedImage(templatePath_, name.isLocalFile() ? name.toLocalFile() : name.toString());
        if (file.isEmpty())
            return {};
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QVariant(f.read(Limits::imageBytes)) : QVariant();
    }

private:
    QString templatePath_;
};

}  // namespace

RenderedReport::RenderedReport(const Template& t, const QString& bodyHtml, QString pageHeader, QString pageFooter,
                               std::function<QString(const QString&, int, int)> pageBand, QList<CellRow> cells,
                               QStringList textBefore, QStringList textAfter, Dataset mainDataset,
                               QHash<QString, QByteArray> pictures)
    : template_(t),
      layout_(t.pageLayout()),
      cells_(std::move(cells)),
      textBefore_(std::move(textBefore)),
      textAfter_(std::move(textAfter)),
      main_(std::move(mainDataset))
{
    // Lay out against a fixed 96 dpi device, so the preview, the PDF and the printer
    // all get the same pages whatever the screen.
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        pictures_.insert(it.key(), QImage::fromData(it.value()));  // an empty or broken picture prints nothing
    layoutDevice_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    layoutDevice_->setDotsPerMeterX(qRound(Dpi / 0.0254));
    layoutDevice_->setDotsPerMeterY(qRound(Dpi / 0.0254));

    const QRectF full = layout_.fullRectPoints();
    pageSize_ = QSizeF(full.width() * pointsToPx, full.height() * pointsToPx);
    const QMarginsF m = layout_.marginsPoints();
    margins_ = QMarginsF(m.left() * pointsToPx, m.top() * pointsToPx, m.right() * pointsToPx, m.bottom() * pointsToPx);
    const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();

    auto measure = [&](const QString& html) {
        if (html.trimmed().isEmpty())
            return 0.0;
        auto doc = makeBandDocument(pageBand(html, 9999, 9999));
        doc->setTextWidth(bodyWidth);
        return doc->size().height();
    };
    headerHeight_ = measure(pageHeader);
    footerHeight_ = measure(pageFooter);
    bodyHeight_ = pageSize_.height() - margins_.top() - margins_.bottom() - headerHeight_ - footerHeight_;
    if (bodyHeight_ < 50)
        throw Refusal(templateFault(t.path, t.pageHeaderLine, QStringLiteral("đầu trang và chân trang chiếm hết trang giấy")));

    body_ = makeBandDocument(bodyHtml, QSizeF(bodyWidth, bodyHeight_));
    pages_ = std::max(1, body_->pageCount());
    for (int p = 1; p <= pages_; ++p) {
        pageHeaders_ << (pageHeader.trimmed().isEmpty() ? QString() : pageBand(pageHeader, p, pages_));
        pageFooters_ << (pageFooter.trimmed().isEmpty() ? QString() : pageBand(pageFooter, p, pages_));
    }
}

RenderedReport::~RenderedReport() = default;

std::unique_ptr<QTextDocument> RenderedReport::makeBandDocument(const QString& html, QSizeF pageSize) const
{
    auto doc = std::make_unique<BandDocument>(template_.path);
    doc->setUseDesignMetrics(true);
    doc->setDocumentMargin(0);
    QFont font(template_.fontFamily);
    font.setPointSizeF(template_.fontSize);
    doc->setDefaultFont(font);
    if (pageSize.isValid())
        doc->setPageSize(pageSize);
    for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it)
        doc->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    // The text goes in before the layout exists, so it is laid out once, on first use.
    doc->setHtml(wrapHtml(html));
    doc->documentLayout()->setPaintDevice(layoutDevice_.get());
    return doc;
}

QString RenderedReport::title() const { return QFileInfo(template_.path).completeBaseName(); }

void RenderedReport::paintPage(QPainter& painter, int page) const
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), pageSize_), Qt::white);
    const double bodyWidth = pageSize_.width() - margins_.left() - margins_.right();
    if (!pageHeaders_.value(page).isEmpty()) {
        auto doc = makeBandDocument(pageHeaders_[page]);
        doc->setTextWidth(bodyWidth);
        painter.save();
        painter.translate(margins_.left(), margins_.top());
        doc->drawContents(&painter);
        painter.restore();
    }
    painter.save();
    painter.translate(margins_.left(), margins_.top() + headerHeight_ - page * bodyHeight_);
    const QRectF clip(0, page * bodyHeight_, bodyWidth, bodyHeight_);
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = clip;
    ctx.palette.setColor(QPalette::Text, Qt::black);
    body_->documentLayout()->draw(&painter, ctx);
    painter.restore();
    if (!pageFooters_.value(page).isEmpty()) {
        auto doc = makeBandDocument(pageFooters_[page]);
        doc->setTextWidth(bodyWidth);
        painter.save();
        painter.translate(margins_.left(), pageSize_.height() - margins_.bottom() - footerHeight_);
        doc->drawContents(&painter);
        painter.restore();
    }
    painter.restore();
}

QImage RenderedReport::pageImage(int page, double dpi) const
{
    const double scale = dpi / Dpi;
    QImage img((pageSize_ * scale).toSize(), QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    paintPage(p, page);
    return img;
}

QStringList RenderedReport::exportKinds()
{
    return {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("csv"),
            QStringLiteral("xlsx"), QStringLiteral("odt")};
}

QStringList RenderedReport::exportTo(const QString& path, const Progress& progress) const
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        exportPdf(path, progress);
    else if (ext == QLatin1String("png"))
        return exportImages(path, "PNG", 150, progress);
    else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return exportImages(path, "JPEG", 150, progress);
    else if (ext == QLatin1String("csv"))
        exportCsv(path);
    else if (ext == QLatin1String("xlsx"))
        exportXlsx(path);
    else if (ext == QLatin1String("odt"))
        exportOdt(path);
    else
        throw Refusal(QStringLiteral("Không xuất được ra tập tin \"%1\": chỉ có các dạng .pdf, .png, .jpg, .csv, .xlsx, .odt.")
                          .arg(QFileInfo(path).fileName()));
    return {path};
}

void RenderedReport::exportPdf(const QString& path, const Progress& progress) const
{
    wholefile::write(
        path,
        [&](const QString& temp) {
            QPdfWriter writer(temp);
            writer.setCreator(QStringLiteral("KAVORA HKD"));
            writer.setTitle(title());
            const int resolution = 1200;
            writer.setResolution(resolution);
            writer.setPageLayout(QPageLayout(layout_.pageSize(), layout_.orientation(), QMarginsF(0, 0, 0, 0)));
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            painter.scale(resolution / Dpi, resolution / Dpi);
            for (int i = 0; i < pages_; ++i) {
                if (i > 0)
                    writer.newPage();
                paintPage(painter, i);
                if (progress)
                    progress(i + 1, pages_);
            }
            return painter.end();
        },
        wholefile::endsPdf);
}

QStringList RenderedReport::exportImages(const QString& path, const char* format, double dpi,
                                         const Progress& progress) const
{
    QStringList files;
    const QFileInfo fi(path);
    const bool png = qstrcmp(format, "PNG") == 0;
    for (int i = 0; i < pages_; ++i) {
        const QString file = pages_ == 1 ? path
                                         : fi.dir().filePath(QStringLiteral("%1-%2.%3")
                                                                 .arg(fi.completeBaseName())
                                                                 .arg(i + 1)
                                                                 .arg(fi.suffix()));
        wholefile::write(
            file, [&](const QString& temp) { return pageImage(i, dpi).save(temp, format, 90); },
            png ? wholefile::endsPng : wholefile::endsJpeg);
        files << file;
        if (progress)
            progress(i + 1, pages_);
    }
    return files;
}

void RenderedReport::exportCsv(const QString& path) const
{
    auto quote = [](QString s) {
        if (s.contains(u';') || s.contains(u'"') || s.contains(u'\n')) {
            s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            s = u'"' + s + u'"';
        }
        return s;
    };
    QByteArray out("\xEF\xBB\xBF");  // spreadsheets then read the file as UTF-8
    QStringList header;
    for (const QString& c : main_.columns)
        header << quote(c);
    out += header.join(u';').toUtf8() + "\r\n";
    for (const QVariantList& row : main_.rows) {
        QStringList line;
        for (const QVariant& v : row)
            line << (v.typeId() == QMetaType::QByteArray ? QString() : quote(formatValue(v, QString())));
        out += line.join(u';').toUtf8() + "\r\n";
    }
    wholefile::writeBytes(path, out);
}

void RenderedReport::exportXlsx(const QString& path) const
{
    wholefile::write(path, [&](const QString& temp) { return writeXlsx(temp); }, wholefile::endsZip);
}

bool RenderedReport::writeXlsx(const QString& path) const
{
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    format_set_text_wrap(bold);
    format_set_align(bold, LXW_ALIGN_CENTER);
    format_set_align(bold, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(bold, LXW_BORDER_THIN);
    lxw_format* text = workbook_add_format(wb);
    format_set_border(text, LXW_BORDER_THIN);
    format_set_text_wrap(text);
    QHash<QString, lxw_format*> numberFormats;
    auto numberFormat = [&](const QString& f) {
        auto it = numberFormats.find(f);
        if (it == numberFormats.end()) {
            lxw_format* nf = workbook_add_format(wb);
            format_set_num_format(nf, f.toUtf8().constData());
            format_set_border(nf, LXW_BORDER_THIN);
            it = numberFormats.insert(f, nf);
        }
        return *it;
    };

    lxw_row_t r = 0;
    for (const QString& line : textBefore_)
        for (const QString& l : line.split(u'\n'))
            worksheet_write_string(ws, r++, 0, l.toUtf8().constData(), nullptr);
    if (!textBefore_.isEmpty())
        ++r;
    // Cells taken by a rowspan from a row above.
    QHash<QPair<int, int>, bool> taken;
    int widest = 0;
    for (const CellRow& row : cells_) {
        lxw_col_t c = 0;
        for (const Cell& cell : row) {
            while (taken.contains({int(r), int(c)}))
                ++c;
            const QByteArray value = htmlToPlain(cell.html).toUtf8();
            lxw_format* f = cell.header ? bold : (cell.number ? numberFormat(cell.excelFormat) : text);
            if (cell.colspan > 1 || cell.rowspan > 1) {
                worksheet_merge_range(ws, r, c, r + cell.rowspan - 1, c + cell.colspan - 1, "", f);
                for (int dr = 0; dr < cell.rowspan; ++dr)
                    for (int dc = 0; dc < cell.colspan; ++dc)
                        taken.insert({int(r) + dr, int(c) + dc}, true);
            }
            if (cell.number && !cell.header)
                worksheet_write_number(ws, r, c, *cell.number, f);
            else
                worksheet_write_string(ws, r, c, value.constData(), f);
            c += cell.colspan;
        }
        widest = std::max(widest, int(c));
        ++r;
    }
    if (!textAfter_.isEmpty())
        ++r;
    for (const QString& line : textAfter_)
        for (const QString& l : line.split(u'\n'))
            worksheet_write_string(ws, r++, 0, l.toUtf8().constData(), nullptr);
    if (widest > 0)
        worksheet_set_column(ws, 0, lxw_col_t(widest - 1), 16, nullptr);
    return workbook_close(wb) == LXW_NO_ERROR;
}

void RenderedReport::exportOdt(const QString& path) const
{
    wholefile::write(
        path,
        [&](const QString& temp) {
            QTextDocumentWriter writer(temp, "odf");
            return writer.write(body_.get());
        },
        wholefile::endsZip);
}

}  // namespace rpt
