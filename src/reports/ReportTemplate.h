#pragma once
// A printed form as its file says it: page setup, page header and footer, and the
// bands of the body in order (free HTML, or a table repeated over a dataset).
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace rpt {

struct Band {
    enum class Kind { Html, Table };
    Kind kind = Kind::Html;
    int line = 1;           // where the band starts in the file
    QString html;           // Html
    QString dataset;        // Table: the dataset the data rows repeat over
    QString tableAttrs;     // Table: the HTML attributes of the table itself
    QString shade;          // Table: colour of every second data row, or empty
    QStringList headerRows, dataRows, footerRows;  // Table: <tr>…</tr> each
    int dataLine = 1;
};

struct Template {
    QString path;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};
    QString fontFamily = QStringLiteral("Noto Sans");
    double fontSize = 9;
    QString pageHeader, pageFooter;
    int pageHeaderLine = 1, pageFooterLine = 1;
    QList<Band> bands;

    // Throws Refusal "Không tìm thấy mẫu in: PATH" or one naming the line of a fault.
    static Template load(const QString& path);
    static Template parse(const QString& text, const QString& path);
    QPageLayout pageLayout() const;
};

// "Không tìm thấy mẫu in: " + path.
QString missingTemplate(const QString& path);
// The message for a fault of a template at a line.
QString templateFault(const QString& path, int line, const QString& what);

}  // namespace rpt
