#pragma once
// The pages of a laid-out report, cut as they are needed: the preview shows the first page
// while the rest are cut, an export cuts them all. The report itself stays as it was made;
// everything pagination learns (the page plans, the measured rows, the painters, the page
// bands) lives here, owned by whoever shows or writes the pages.
#include "RenderedReport.h"

#include <QImage>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QPainter;

namespace rpt {

class TablePainter;

class Paginator {
public:
    explicit Paginator(const RenderedReport& report);
    ~Paginator();
    Paginator(const Paginator&) = delete;
    Paginator& operator=(const Paginator&) = delete;

    const RenderedReport& report() const { return r_; }
    int pageCount();
    // Cuts pages until `wanted` exist or all do; true when all are.
    bool paginateUntil(int wanted);
    int pagesReady() const;
    bool allPagesReady() const { return complete_; }
    // Paints page `page` (0-based) with the painter scaled to layout units.
    void paintPage(QPainter& painter, int page);
    QImage pageImage(int page, double dpi);
    // The text of every page, for reading back what was printed.
    QString plainText();
    // The text printed on page `page` (0-based), line by line; table cells parted by tabs.
    QString pageText(int page);

private:
    // One part of a page: a band, rows [from, to) of a table (with its footer rows when
    // `foot`), or page `tallPage` of a band taller than a page.
    struct Segment {
        int piece = 0, from = 0, to = 0;
        bool foot = false;
        int tallPage = -1;
        double height = 0;  // what it takes on the page, while pages are cut
    };
    using PagePlan = QList<Segment>;
    struct Fit {
        int rows = 0;
        bool foot = false;
        double height = 0;
    };
    struct Cursor {
        int piece = 0, from = 0, guess = 40;
        PagePlan page;
        double used = 0;
    };

    void paginate();
    void paginateStep();
    void finishPages();
    // The closing bands (total, signatures) do not fit below the table's last rows: a few of
    // those rows go to the next page with them. False when there is nothing to take along.
    bool takeRowsAlong();
    double segmentHeight(const Segment& seg);
    double rowHeight(int piece, int r);
    Fit fitRows(const Piece& piece, int from, int guess, double room);
    Fit fitMeasured(int piece, int from, double room);
    // The painter of a table piece's rows, made (and its rows measured) on first use;
    // nullptr when its rows are laid out as documents.
    const TablePainter* tablePainter(int piece);
    const QTextDocument& tallDocument(int piece);

    const RenderedReport& r_;
    bool started_ = false, complete_ = false;
    Cursor cursor_;
    int pages_ = 1;
    std::unique_ptr<QTextDocument> body_;  // a short body, as one document
    QList<PagePlan> pagePlans_;            // a long body, page by page
    QHash<int, std::shared_ptr<QTextDocument>> tall_;
    std::map<int, std::unique_ptr<TablePainter>> painters_;
    std::map<int, std::vector<float>> heights_;
    QStringList pageHeaders_, pageFooters_;  // evaluated for each page
};

}  // namespace rpt
