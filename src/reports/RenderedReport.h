#pragma once
// A laid-out report: pages to paint (preview, print, PDF, pictures) and the table
// rows as cells (spreadsheet), the main dataset (CSV) and the document (ODT).
#include "LaidOut.h"
#include "ReportTemplate.h"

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

class TablePainter;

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

    int pageCount() const;
    // Cuts pages until `wanted` exist or all do; true when all are. The preview shows the
    // first page while the rest are cut.
    bool paginateUntil(int wanted) const;
    int pagesReady() const;
    bool allPagesReady() const { return complete_; }
    QPageLayout pageLayout() const { return layout_; }
    QSizeF pageSize() const { return pageSize_; }  // in layout units
    QString title() const;
    // The name an export is offered under (see Report::setFileTitle).
    QString fileTitle() const { return fileTitle_.isEmpty() ? title() : fileTitle_; }
    void setFileTitle(const QString& title) { fileTitle_ = title; }
    // Paints page `page` (0-based) with the painter scaled to layout units.
    void paintPage(QPainter& painter, int page) const;
    QImage pageImage(int page, double dpi) const;
    // The text of every page, for reading back what was printed.
    QString plainText() const;
    // The text printed on page `page` (0-based), line by line; table cells parted by tabs.
    QString pageText(int page) const;
    // Every table row as cells, tables parted by an empty row.
    QList<CellRow> cells() const;

    // What the exporters read besides the pages.
    const QList<Piece>& pieces() const { return pieces_; }
    RowSource& rows() const { return *rows_; }
    const Template& templ() const { return template_; }
    // The whole report as one document (no pages).
    std::unique_ptr<QTextDocument> wholeDocument() const;

private:
    // One part of a page: a band, rows [from, to) of a table (with its footer rows when
    // `foot`), or page `tallPage` of a band taller than a page.
    struct Segment {
        int piece = 0, from = 0, to = 0;
        bool foot = false;
        int tallPage = -1;
    };
    using PagePlan = QList<Segment>;
    struct Fit {
        int rows = 0;
        bool foot = false;
        double height = 0;
    };

    std::unique_ptr<QTextDocument> makeBandDocument(const QString& html, QSizeF pageSize = {}) const;
    void paginate() const;
    void paginateStep() const;
    void finishPages() const;
    double rowHeight(int piece, int r) const;
    Fit fitRows(const Piece& piece, int from, int guess, double room) const;
    Fit fitMeasured(int piece, int from, double room) const;
    // The painter of a table piece's rows, made (and its rows measured) on first use;
    // nullptr when its rows are laid out as documents.
    const TablePainter* tablePainter(int piece) const;
    QString tableHtml(const Piece& piece, int from, int to, bool foot) const;
    const QTextDocument& tallDocument(int piece) const;
    QString joinedHtml() const;
    bool isLong() const;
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
    QList<Piece> pieces_;
    std::shared_ptr<RowSource> rows_;
    QString pageHeader_, pageFooter_;
    std::function<QString(const QString&, int, int)> pageBand_;
    // Laid out on first use: the spreadsheet and CSV exports never need the pages.
    struct Cursor {
        int piece = 0, from = 0, guess = 40;
        PagePlan page;
        double used = 0;
    };
    mutable bool started_ = false, complete_ = false;
    mutable Cursor cursor_;
    mutable int pages_ = 1;
    mutable std::unique_ptr<QTextDocument> body_;  // a short body, as one document
    mutable QList<PagePlan> pagePlans_;            // a long body, page by page
    mutable QHash<int, std::shared_ptr<QTextDocument>> tall_;
    mutable std::map<int, std::unique_ptr<TablePainter>> painters_;
    mutable std::map<int, std::vector<float>> heights_;
    mutable QStringList pageHeaders_, pageFooters_;  // evaluated for each page
    QHash<QString, QImage> pictures_;
};

}  // namespace rpt
