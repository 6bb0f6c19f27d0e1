#pragma once
// A laid-out report: pages to paint (preview, print, PDF, pictures) and the table
// rows as cells (spreadsheet), the main dataset (CSV) and the document (ODT).
#include "Report.h"

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QTextDocument>
#include <functional>
#include <memory>

class QPainter;

namespace rpt {

struct Cell {
    QString html;                   // as evaluated
    std::optional<double> number;   // the cell is one numeric value
    QString excelFormat;
    int colspan = 1, rowspan = 1;
    bool header = false;
};
using CellRow = QList<Cell>;

class RenderedReport {
public:
    // Layout units: pixels at 96 dots per inch.
    static constexpr double Dpi = 96.0;
    using Progress = std::function<void(int done, int total)>;

    RenderedReport(const Template& t, const QString& bodyHtml, QString pageHeader,
                   QString pageFooter, std::function<QString(const QString&, int page, int pages)> pageBand,
                   QList<CellRow> cells, QStringList textBefore, QStringList textAfter, Dataset mainDataset,
                   QHash<QString, QByteArray> pictures);
    ~RenderedReport();

    int pageCount() const { return pages_; }
    QPageLayout pageLayout() const { return layout_; }
    QSizeF pageSize() const { return pageSize_; }  // in layout units
    QString title() const;
    // Paints page `page` (0-based) with the painter scaled to layout units.
    void paintPage(QPainter& painter, int page) const;
    QImage pageImage(int page, double dpi) const;
    const QTextDocument& body() const { return *body_; }
    const QList<CellRow>& cells() const { return cells_; }

    // By the file's extension: .pdf .png .jpg/.jpeg .csv .xlsx .odt. Returns the files
    // written (several pictures for several pages). Throws DataError on failure.
    QStringList exportTo(const QString& path, const Progress& progress = {}) const;
    void exportPdf(const QString& path, const Progress& progress = {}) const;
    QStringList exportImages(const QString& path, const char* format, double dpi, const Progress& progress = {}) const;
    void exportCsv(const QString& path) const;
    void exportXlsx(const QString& path) const;
    bool writeXlsx(const QString& path) const;
    void exportOdt(const QString& path) const;
    static QStringList exportKinds();  // "pdf", "png", ...

private:
    std::unique_ptr<QTextDocument> makeBandDocument(const QString& html, QSizeF pageSize = {}) const;

    Template template_;
    QPageLayout layout_;
    QSizeF pageSize_;
    QMarginsF margins_;
    double headerHeight_ = 0, footerHeight_ = 0, bodyHeight_ = 0;
    int pages_ = 1;
    std::unique_ptr<QImage> layoutDevice_;
    std::unique_ptr<QTextDocument> body_;
    QStringList pageHeaders_, pageFooters_;  // evaluated for each page
    QList<CellRow> cells_;
    QStringList textBefore_, textAfter_;
    Dataset main_;
    QHash<QString, QImage> pictures_;
};

}  // namespace rpt
