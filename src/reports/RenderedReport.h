#pragma once
// A laid-out report: pages to paint (preview, print, PDF, pictures) and the table
// rows as cells (spreadsheet), the main dataset (CSV) and the document (ODT).
#include "LaidOut.h"
#include "ReportTemplate.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QTextDocument>
#include <functional>
#include <map>
#include <vector>
#include <memory>

class QPainter;

namespace rpt {

class RenderedReport {
public:
    // Layout units: pixels at 96 dots per inch.
    static constexpr double Dpi = 96.0;
    // Told the pages (or rows) done so far; returning false stops the export, which then
    // throws Cancelled and leaves no file behind.
    using Progress = std::function<bool(int done, int total)>;

    // Bodies with more table rows than this are paginated row by row, each page its own small
    // document; shorter ones are laid out as one document, as a form always has been.
    static constexpr int longTableRows = 300;

    RenderedReport(const Template& t, QList<Piece> body, std::shared_ptr<RowSource> rows, QString pageHeader,
                   QString pageFooter, std::function<QString(const QString&, int page, int pages)> pageBand,
                   QHash<QString, QByteArray> pictures);
    ~RenderedReport();

    // For one look at the pages (a test, a count): each call cuts them afresh. The preview
    // and the exporters keep a Paginator instead.
    int pageCount() const;
    QString plainText() const;
    QString pageText(int page) const;
    QPageLayout pageLayout() const { return layout_; }
    QSizeF pageSize() const { return pageSize_; }  // in layout units
    // The name the user knows it by (see Report::setTitle).
    QString title() const;
    void setTitle(const QString& title) { title_ = title; }
    // The name an export is offered under (see Report::setFileTitle).
    QString fileTitle() const { return fileTitle_.isEmpty() ? QFileInfo(template_.path).completeBaseName() : fileTitle_; }
    void setFileTitle(const QString& title) { fileTitle_ = title; }
    // Told when the report has left the program (see Report::setDelivered).
    void setDelivered(std::function<void(const QString&)> delivered) { delivered_ = std::move(delivered); }
    void delivered(const QString& how) const
    {
        if (delivered_)
            delivered_(how);
    }
    // Every table row as cells, tables parted by an empty row.
    QList<CellRow> cells() const;

    // What the exporters read besides the pages.
    const QList<Piece>& pieces() const { return pieces_; }
    RowSource& rows() const { return *rows_; }
    const Template& templ() const { return template_; }
    // The whole report as one document (no pages).
    std::unique_ptr<QTextDocument> wholeDocument() const;
    // A body of many rows, cut into pages row by row.
    bool isLong() const;
    // The length of paper a short report takes, its margins and page bands included, in mm.
    double usedLengthMm() const;

private:
    friend class Paginator;
    std::unique_ptr<QTextDocument> makeBandDocument(const QString& html, QSizeF pageSize = {}) const;
    QString tableHtml(const Piece& piece, int from, int to, bool foot) const;
    QString joinedHtml() const;
    QString rowHtml(const Piece& piece, int r) const { return rows_->row(piece.index, r, nullptr); }
    // Calls `each` with every table row as cells, in order.
    void forEachCellRow(const std::function<void(const CellRow&)>& each) const;

    Template template_;
    QPageLayout layout_;
    QSizeF pageSize_;
    QMarginsF margins_;
    double headerHeight_ = 0, footerHeight_ = 0, bodyHeight_ = 0;
    std::unique_ptr<QImage> layoutDevice_;
    QString fileTitle_;
    QString title_;
    std::function<void(const QString&)> delivered_;
    QList<Piece> pieces_;
    std::shared_ptr<RowSource> rows_;
    QString pageHeader_, pageFooter_;
    std::function<QString(const QString&, int, int)> pageBand_;
    QHash<QString, QImage> pictures_;
};

}  // namespace rpt
