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
    // A till's paper roll (height="auto"): the page is as long as what is printed on it.
    bool roll = false;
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

// A template is input (a user edits it, or receives it): limits no real form reaches keep
// a hostile one from exhausting memory or time.
struct Limits {
    static constexpr qint64 templateBytes = 2 * 1024 * 1024;
    static constexpr qint64 imageBytes = 5 * 1024 * 1024;  // a picture beside the template
    static constexpr double pageMm = 1000;                  // the longer side of a custom page
    static constexpr double marginMm = 200;
    static constexpr int bands = 200;
    static constexpr int tableNesting = 8;
    static constexpr int formatChars = 64;
    static constexpr int decimals = 15;  // of a number format such as %2.15n
};
// The file a template's <img src="…"> names, when it is a picture the template may show:
// in the template's folder (or below it), no larger than Limits::imageBytes. Empty otherwise.
QString allowedImage(const QString& templatePath, const QString& src);

// "Không tìm thấy mẫu in: " + path.
QString missingTemplate(const QString& path);
// The message for a fault of a template at a line.
QString templateFault(const QString& path, int line, const QString& what);

}  // namespace rpt
