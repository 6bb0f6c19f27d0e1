/*
 * Writes a rendered report to a file whose extension picks the format. PDF and images paint the
 * pages a Paginator lays out, while CSV, XLSX and ODT rebuild the content from the report's pieces
 * and rows. exportTo is the entry point: it looks up a shared exporter by suffix, reuses the
 * caller's paginator or makes its own, and tells the report what was delivered once the exporter
 * returns. Every writer but CSV goes through wholefile::write, handing it a lambda that fills a
 * temporary path and a check of the file's ending. Only PDF and images honour progress, where a
 * false answer throws Cancelled.
 */
#include "Exporters.h"

#include "Errors.h"
#include "Formats.h"
#include "OdtPage.h"
#include "ReportExpression.h"
#include "ReportTexts.h"
#include "SheetRows.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocumentWriter>
#include <xlsxwriter.h>
#include <cmath>

namespace rpt {

using Progress = RenderedReport::Progress;

// Each exporter is a function-local static, built on the first call and shared by every later one.
// The suffix is lowercased, so "Report.PDF" picks PDF. An unknown or missing suffix gives nullptr.
const Exporter* Exporter::forFile(const QString& path)
{
    static const PdfExporter pdf;
    static const ImageExporter png("PNG", 150), jpeg("JPEG", 150);
    static const CsvExporter csv;
    static const XlsxExporter xlsx;
    static const OdtExporter odt;
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        return &pdf;
    if (ext == QLatin1String("png"))
        return &png;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return &jpeg;
    if (ext == QLatin1String("csv"))
        return &csv;
    if (ext == QLatin1String("xlsx"))
        return &xlsx;
    if (ext == QLatin1String("odt"))
        return &odt;
    return nullptr;
}

// Throws Refusal when no exporter fits the suffix. A paginator passed in is reused; otherwise a
// local one lives only for this call. delivered gets the lowercase suffix, e.g. "xlsx", and is not
// reached when write throws.
QStringList exportTo(const RenderedReport& report, const QString& path, const Progress& progress, Paginator* pages)
{
    const Exporter* exporter = Exporter::forFile(path);
    if (!exporter)
        throw Refusal(ReportTexts::khongXuatDuoc().arg(QFileInfo(path).fileName()));
    QStringList files;
    if (pages) {
        files = exporter->write(*pages, path, progress);
    } else {
        Paginator own(report);
        files = exporter->write(own, path, progress);
    }
    report.delivered(QFileInfo(path).suffix().toLower());
    return files;
}

QStringList Exporter::kinds()
{
    return {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("csv"), QStringLiteral("xlsx"),
            QStringLiteral("odt")};
}

QStringList PdfExporter::write(Paginator& pages, const QString& path, const Progress& progress) const
{
    const RenderedReport& report = pages.report();
    wholefile::write(
        path,
        [&](const QString& temp) {
            QPdfWriter writer(temp);
            writer.setCreator(QStringLiteral("KAVORA HKD"));
            writer.setTitle(report.title());
            // The writer counts 1200 units per inch, and the scale below maps the report's
            // RenderedReport::Dpi units onto it, so pages paint in their own coordinates.
            const int resolution = 1200;
            writer.setResolution(resolution);
            const QPageLayout layout = report.pageLayout();
            // Zero margins put painter coordinates at the paper's corner; only the layout's page
            // size and orientation are kept.
            writer.setPageLayout(QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF(0, 0, 0, 0)));
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            painter.scale(resolution / RenderedReport::Dpi, resolution / RenderedReport::Dpi);
            const int count = pages.pageCount();
            for (int i = 0; i < count; ++i) {
                // The writer starts with one page, so a new page is needed only before the second
                // and later ones.
                if (i > 0)
                    writer.newPage();
                pages.paintPage(painter, i);
                // Progress gets pages done and the total, e.g. 3 of 10; a false answer throws
                // Cancelled out of the lambda.
                if (progress && !progress(i + 1, count))
                    throw Cancelled();
            }
            return painter.end();
        },
        wholefile::endsPdf);
    return {path};
}

QStringList ImageExporter::write(Paginator& pages, const QString& path, const Progress& progress) const
{
    QStringList files;
    const QFileInfo fi(path);
    const bool png = qstrcmp(format_, "PNG") == 0;
    const int count = pages.pageCount();
    for (int i = 0; i < count; ++i) {
        // One page keeps the path as given. Several pages get numbered siblings: "/out/so.quy.png"
        // with 3 pages gives so.quy-1.png to so.quy-3.png in /out, because completeBaseName keeps
        // every dot but the last.
        const QString file = count == 1 ? path
                                         : fi.dir().filePath(QStringLiteral("%1-%2.%3")
                                                                 .arg(fi.completeBaseName())
                                                                 .arg(i + 1)
                                                                 .arg(fi.suffix()));
        wholefile::write(
            file, [&](const QString& temp) { return pages.pageImage(i, dpi_).save(temp, format_, 90); },
            png ? wholefile::endsPng : wholefile::endsJpeg);
        files << file;
        // Cancelling removes every file written so far, the current page's included, before
        // throwing.
        if (progress && !progress(i + 1, count)) {
            for (const QString& written : files)
                QFile::remove(written);
            throw Cancelled();
        }
    }
    return files;
}

QString csvNumber(double v)
{
    // The point in generalWithPoint's text becomes a comma, so a value written as 1234.5 reads
    // 1234,5; fields are split by semicolons, so the comma stays inside its field.
    QString s = fmt::generalWithPoint(v);
    return s.replace(u'.', u',');
}

QString csvField(QString s)
{
    // Quoted only when it holds the separator, a quote or a newline, with inner quotes doubled:
    // a"b;c becomes "a""b;c".
    if (s.contains(u';') || s.contains(u'"') || s.contains(u'\n')) {
        s.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        s = u'"' + s + u'"';
    }
    return s;
}

namespace {

QString csvCell(const SheetCell& c)
{
    // When a cell has several values, a number wins over a date and a date over the text.
    if (c.number)
        return csvNumber(*c.number);
    if (c.date.isValid())
        return c.date.toString(QStringLiteral("dd/MM/yyyy"));
    return csvField(c.text);
}

// The caption of each column of a table: the captions above it from top to bottom, without
// the row of column codes (A, B, 1, 2 …).
QStringList captions(const QList<SheetRow>& header)
{
    // Matches zero to two capital letters or digits, so an empty cell also counts as a code; a row
    // whose every cell matches is taken as the code row and gives no captions.
    static const QRegularExpression code(QStringLiteral("^[A-Z0-9]{0,2}$"));
    QList<QStringList> columns;
    // Keyed by (row, column): cells covered by a span from a row above push later cells of that
    // row to the right.
    QHash<QPair<int, int>, bool> taken;
    for (int r = 0; r < header.size(); ++r) {
        bool codes = true;
        for (const SheetCell& c : header[r].cells)
            codes = codes && code.match(c.text).hasMatch();
        int col = 0;
        for (const SheetCell& c : header[r].cells) {
            while (taken.contains({r, col}))
                ++col;
            // Example: row 0 has "Số tiền" over two columns, row 1 has "Thu" and "Chi"; the
            // captions come out "Số tiền - Thu" and "Số tiền - Chi".
            for (int dr = 0; dr < c.rowspan; ++dr)
                for (int dc = 0; dc < c.colspan; ++dc)
                    taken.insert({r + dr, col + dc}, true);
            for (int dc = 0; dc < c.colspan; ++dc) {
                while (columns.size() <= col + dc)
                    columns << QStringList{};
                if (!codes && !c.text.isEmpty() && !columns[col + dc].contains(c.text))
                    columns[col + dc] << QString(c.text).replace(u'\n', u' ');
            }
            col += c.colspan;
        }
    }
    QStringList out;
    for (const QStringList& c : columns)
        out << csvField(c.join(QStringLiteral(" - ")));
    return out;
}
}  // namespace

QStringList CsvExporter::write(Paginator& pages, const QString& path, const Progress&) const
{
    const RenderedReport& report = pages.report();
    // A book gives its tables: the printed captions, then the rows and totals as printed.
    // A form without a table of rows gives each printed line, its amounts in fields of their own.
    QByteArray out("\xEF\xBB\xBF");  // spreadsheets then read the file as UTF-8
    const QList<Piece>& pieces = report.pieces();
    // With any table in the report, lines outside tables are left out; without one, every printed
    // line is written.
    const bool tables = std::any_of(pieces.cbegin(), pieces.cend(), [](const Piece& p) { return p.table; });
    QList<SheetRow> header;
    bool inTable = false;
    // Spans are tracked against rowNo, which counts only rows written as fields, so header rows
    // never take a slot in it.
    QHash<QPair<int, int>, bool> taken;
    int rowNo = 0;
    auto line = [&](const QStringList& fields) { out += fields.join(u';').toUtf8() + "\r\n"; };
    sheetRows(pieces, report.rows(), [&](const SheetRow& row) {
        if (tables && row.kind == SheetRow::Kind::Text) {
            inTable = false;
            return;
        }
        // Consecutive header rows form one head; a text row between them discards the heads
        // gathered before it.
        if (row.kind == SheetRow::Kind::Header) {
            if (!inTable)
                header.clear();
            header << row;
            inTable = true;
            return;
        }
        // The head is written as one caption line when the first row under it arrives. out.size()
        // > 3 means something follows the 3-byte BOM, so every table after the first gets a blank
        // line first.
        if (!header.isEmpty()) {
            if (out.size() > 3)
                out += "\r\n";
            line(captions(header));
            header.clear();
        }
        // Fields stand in the columns they print in: a spanned cell leaves the columns it covers empty.
        QStringList fields;
        int col = 0;
        for (const SheetCell& c : row.cells) {
            while (taken.contains({rowNo, col}))
                ++col;
            // Example: cells A spanning two columns, then B, give A, empty, B; a cell spanning two
            // rows in column 0 makes the next row start with an empty field.
            while (fields.size() < col)
                fields << QString();
            fields << csvCell(c);
            for (int dr = 0; dr < c.rowspan; ++dr)
                for (int dc = 0; dc < c.colspan; ++dc)
                    taken.insert({rowNo + dr, col + dc}, true);
            col += c.colspan;
        }
        ++rowNo;
        line(fields);
    });
    // A head with no rows under it is still written at the end.
    if (!header.isEmpty())
        line(captions(header));
    wholefile::writeBytes(path, out);
    return {path};
}

QStringList XlsxExporter::write(Paginator& pages, const QString& path, const Progress&) const
{
    const RenderedReport& report = pages.report();
    // A false result from writeSheet, when the workbook cannot be made or closed, reaches
    // wholefile::write as a failed write.
    wholefile::write(path, [&](const QString& temp) { return writeSheet(report, temp); }, wholefile::endsZip);
    return {path};
}

bool XlsxExporter::writeSheet(const RenderedReport& report, const QString& path) const
{
    const Template& form = report.templ();
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb)
        return false;
    // The sheet is named after what it holds, within the spreadsheet's rules for a name.
    static const QRegularExpression notInName(QStringLiteral("[\\[\\]:*?/\\\\]"));
    // Example: "Sổ quỹ [tiền mặt]" becomes "Sổ quỹ -tiền mặt-"; the name is then cut to 31
    // characters, trimmed, and stripped of leading and trailing apostrophes one at a time.
    QString sheetName = report.title();
    sheetName.replace(notInName, QStringLiteral("-"));
    sheetName = sheetName.left(31).trimmed();
    while (sheetName.startsWith(u'\'') || sheetName.endsWith(u'\''))
        sheetName = sheetName.startsWith(u'\'') ? sheetName.mid(1) : sheetName.chopped(1);
    const QByteArray sheetUtf8 = sheetName.toUtf8();
    // An empty name asks for the default sheet name, and a name the library refuses is retried
    // with the default.
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.isEmpty() ? nullptr : sheetUtf8.constData());
    if (!ws)
        ws = workbook_add_worksheet(wb, nullptr);
    // Bold also centres the text; every format made here is vertically centred.
    auto format = [&](bool border, bool bold, bool wrap) {
        lxw_format* f = workbook_add_format(wb);
        if (border)
            format_set_border(f, LXW_BORDER_THIN);
        if (bold) {
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
        }
        if (wrap)
            format_set_text_wrap(f);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        return f;
    };
    lxw_format* header = format(true, true, true);
    lxw_format* cellText = format(true, false, true);
    // Footer text stays bold but is set left, overriding the centring that bold brought.
    lxw_format* footText = format(true, true, true);
    format_set_align(footText, LXW_ALIGN_LEFT);
    QHash<QString, lxw_format*> numberFormats;
    // Cached by number format, border and bold, e.g. key "#,##0|b" for a bordered bold total, so
    // each combination makes one workbook format, not one per cell.
    auto numberFormat = [&](const QString& f, bool border, bool bold) {
        const QString key = f + (border ? u'|' : u' ') + (bold ? u'b' : u' ');
        auto it = numberFormats.find(key);
        if (it == numberFormats.end()) {
            lxw_format* nf = workbook_add_format(wb);
            format_set_num_format(nf, f.toUtf8().constData());
            if (border)
                format_set_border(nf, LXW_BORDER_THIN);
            if (bold)
                format_set_bold(nf);
            it = numberFormats.insert(key, nf);
        }
        return *it;
    };

    // A heading line is laid over the columns of the book's table, aligned as printed.
    int tableWidth = 0;
    // The widest head row over all pieces, by summed colspans: cells spanning 1, 2 and 1 columns
    // give 4.
    for (const Piece& p : report.pieces())
        for (const CellRow& row : p.headCells) {
            int w = 0;
            for (const Cell& c : row)
                w += c.colspan;
            tableWidth = std::max(tableWidth, w);
        }
    QHash<QString, lxw_format*> lineFormats;
    auto lineFormat = [&](Qt::Alignment align, bool bold) {
        const QString key = QString::number(int(align)) + (bold ? u'b' : u' ');
        auto it = lineFormats.find(key);
        if (it == lineFormats.end()) {
            lxw_format* f = workbook_add_format(wb);
            format_set_align(f, align & Qt::AlignHCenter ? LXW_ALIGN_CENTER : align & Qt::AlignRight ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            format_set_text_wrap(f);
            if (bold)
                format_set_bold(f);
            it = lineFormats.insert(key, f);
        }
        return *it;
    };
    struct Line {
        lxw_row_t row;
        int from, to;
        QString text;
        int rows = 1;  // the rows it spans
    };
    QList<Line> lines;  // heading lines and captions, made as tall as their wrapped text once the widths are known

    lxw_row_t r = 0;
    // freezeAt becomes the first data row after any header; the header rows met before it are the
    // ones repeated on every printed page.
    int freezeAt = -1;
    int titlesFrom = -1, titlesTo = -1;  // the first table's column heads, repeated on every printed page
    bool sawHeader = false;
    QHash<QPair<int, int>, bool> taken;  // cells covered by a span from a row above
    QList<double> widths;
    sheetRows(report.pieces(), report.rows(), [&](const SheetRow& row) {
        if (row.kind == SheetRow::Kind::Header) {
            sawHeader = true;
            if (freezeAt < 0) {  // the first table's heads, before its first row
                if (titlesFrom < 0)
                    titlesFrom = int(r);
                titlesTo = int(r);
            }
        } else if (row.kind == SheetRow::Kind::Data && sawHeader && freezeAt < 0) {
            freezeAt = int(r);
        }
        const bool inTable = row.kind != SheetRow::Kind::Text;
        // A heading line of one or two parts (the business | the form's code, the title, the
        // period) is spread over the table's width instead of being cut by the next column.
        const qsizetype parts = row.cells.size();
        // Part i of n covers columns i*W/n to (i+1)*W/n - 1: with W = 7, two parts take columns
        // 0-2 and 3-6, and one part takes 0-6.
        if (!inTable && tableWidth >= 2 && parts >= 1 && parts <= 2 &&
            std::none_of(row.cells.begin(), row.cells.end(), [](const SheetCell& c) { return c.number || c.date.isValid(); })) {
            // The lines of a part stand on rows of their own, side by side as printed.
            QList<QStringList> texts;
            qsizetype rows = 1;
            for (const SheetCell& cell : row.cells) {
                texts << cell.text.split(u'\n');
                rows = std::max(rows, texts.last().size());
            }
            // Line k of every part shares sheet row k; a part with fewer lines leaves its columns
            // empty there, and r advances even when every part is empty.
            for (qsizetype k = 0; k < rows; ++k) {
                for (qsizetype i = 0; i < parts; ++i) {
                    const QString text = texts[i].value(k).trimmed();
                    if (text.isEmpty())
                        continue;
                    const int from = int(i * tableWidth / parts), to = int((i + 1) * tableWidth / parts) - 1;
                    worksheet_merge_range(ws, r, lxw_col_t(from), r, lxw_col_t(to), text.toUtf8().constData(),
                                          lineFormat(row.cells[i].align, row.cells[i].bold));
                    lines.append({r, from, to, text});
                }
                ++r;
            }
            return;
        }
        const bool bold = row.kind == SheetRow::Kind::Footer;
        lxw_col_t c = 0;
        for (const SheetCell& cell : row.cells) {
            while (taken.contains({int(r), int(c)}))
                ++c;
            // Header cells take the header format, numbers default to "#,##0", dates use
            // dd/mm/yyyy, borders apply only inside tables, and text outside a table gets no
            // format.
            lxw_format* f = cell.header ? header
                            : cell.number ? numberFormat(cell.numberFormat.isEmpty() ? QStringLiteral("#,##0") : cell.numberFormat, inTable, bold)
                            : cell.date.isValid() ? numberFormat(QStringLiteral("dd/mm/yyyy"), inTable, bold)
                            : inTable ? (bold ? footText : cellText)
                                      : nullptr;
            const QByteArray text = cell.text.toUtf8();
            // A spanned number or date is merged with an empty string and its value then written
            // into the top-left cell, so it stays a number or date; spanned text is written by the
            // merge itself.
            if (cell.colspan > 1 || cell.rowspan > 1) {
                worksheet_merge_range(ws, r, c, r + cell.rowspan - 1, c + cell.colspan - 1,
                                      cell.number || cell.date.isValid() ? "" : text.constData(), f);
                for (int dr = 0; dr < cell.rowspan; ++dr)
                    for (int dc = 0; dc < cell.colspan; ++dc)
                        taken.insert({int(r) + dr, int(c) + dc}, true);
            }
            if (cell.number) {
                worksheet_write_number(ws, r, c, *cell.number, f);
            } else if (cell.date.isValid()) {
                lxw_datetime d{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
                worksheet_write_datetime(ws, r, c, &d, f);
            } else if (!cell.text.isEmpty() && cell.colspan == 1 && cell.rowspan == 1) {
                worksheet_write_string(ws, r, c, text.constData(), f);
            } else if (f && cell.colspan == 1 && cell.rowspan == 1) {
                worksheet_write_blank(ws, r, c, f);
            }
            // A column caption wraps in its columns: its rows are made tall enough below.
            if (cell.header && !cell.text.isEmpty())
                lines.append({r, int(c), int(c) + cell.colspan - 1, cell.text, cell.rowspan});
            // Columns are as wide as the table cells they hold.
            if (cell.table && (inTable || cell.number || cell.date.isValid())) {
                while (widths.size() <= int(c))
                    widths << 0;
                double len = cell.number ? formatValue(*cell.number, QStringLiteral("#,##0.##")).size() : cell.date.isValid() ? 10 : 0;
                for (const QString& part : cell.text.split(u'\n'))
                    len = std::max(len, double(part.size()));
                // The shrink runs once per word: a 40-character caption of several short words
                // goes to min(40, max(12, 20)) = 20, then to 12, and stays there unless a word is
                // longer.
                if (cell.header)  // a caption wraps: half its length, never narrower than its longest word
                    for (const QString& word : cell.text.split(QRegularExpression(QStringLiteral("\\s+"))))
                        len = std::max(std::min(len, std::max(12.0, len / 2)), double(word.size()));
                widths[int(c)] = std::max(widths[int(c)], len);
            }
            c += cell.colspan;
        }
        ++r;
    });
    // Characters become width with 10% slack plus 2, clamped to 6-60: 12 gives 15.2 and 3 gives 6;
    // a column nothing measured gets 10.
    auto columnWidth = [&](int c) { return c < widths.size() && widths[c] > 0 ? std::clamp(widths[c] * 1.1 + 2, 6.0, 60.0) : 10.0; };
    for (int c = 0; c < widths.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), columnWidth(c), nullptr);
    // A heading line as tall as its text wrapped in the columns it spans.
    QHash<lxw_row_t, int> lineCount;
    // Room is the summed width of the spanned columns, and each text line needs ceil(chars * 1.1 /
    // room) lines, at least 1. Example: 50 characters in room 20 need 3; over a rowspan of 2 that
    // becomes 2, set on the line's first row only.
    for (const Line& l : lines) {
        double room = 0;
        for (int c = l.from; c <= l.to; ++c)
            room += columnWidth(c);
        int n = 0;
        for (const QString& part : l.text.split(u'\n'))
            n += std::max(1, int(std::ceil(part.size() * 1.1 / std::max(1.0, room))));
        n = (n + l.rows - 1) / l.rows;  // shared by the rows it spans
        lineCount[l.row] = std::max(lineCount.value(l.row), n);
    }
    // Rows needing one line keep the default height; others get 15 points a line, so 3 lines give
    // 45.
    for (auto it = lineCount.cbegin(); it != lineCount.cend(); ++it)
        if (it.value() > 1)
            worksheet_set_row(ws, it.key(), 15.0 * it.value(), nullptr);
    // A first data row at 0 has nothing above it to freeze.
    if (freezeAt > 0)
        worksheet_freeze_panes(ws, lxw_row_t(freezeAt), 0);
    if (titlesFrom >= 0)
        worksheet_repeat_rows(ws, lxw_row_t(titlesFrom), lxw_row_t(titlesTo));
    // The sheet prints as the form: its paper, its orientation, its margins, one page wide.
    if (form.orientation == QPageLayout::Landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    const QPageSize::PageSizeId paper = form.pageSize.id();
    // A5, A3 and Letter map to their own codes; any other size falls to code 9.
    worksheet_set_paper(ws, paper == QPageSize::A5 ? 11 : paper == QPageSize::A3 ? 8 : paper == QPageSize::Letter ? 1 : 9);
    // Millimetres to inches: 20 mm becomes about 0.79.
    const QMarginsF m = form.marginsMm / 25.4;
    worksheet_set_margins(ws, m.left(), m.right(), m.top(), m.bottom());
    // One page wide; the 0 leaves the number of pages down the sheet unbounded.
    worksheet_fit_to_pages(ws, 1, 0);
    return workbook_close(wb) == LXW_NO_ERROR;
}

QStringList OdtExporter::write(Paginator& pages, const QString& path, const Progress&) const
{
    const RenderedReport& report = pages.report();
    wholefile::write(
        path,
        [&](const QString& temp) {
            // Written in memory, then given the form's page.
            QBuffer buffer;
            // The document goes to a buffer first so odt::withPage can rewrite its bytes with the
            // form's page layout, header rows and font.
            buffer.open(QIODevice::WriteOnly);
            QTextDocumentWriter writer(&buffer, "odf");
            const auto doc = report.wholeDocument();
            if (!writer.write(doc.get()))
                return false;
            QFont font(report.templ().fontFamily);
            font.setPointSizeF(report.templ().fontSize);
            QByteArray bytes = odt::withPage(buffer.data(), report.pageLayout(), odt::headerRows(*doc), font);
            // An empty result from withPage falls back to the unmodified document, without the
            // form's page.
            if (bytes.isEmpty())
                bytes = buffer.data();
            QFile f(temp);
            // Fails on an open error, a short write or a failed flush.
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
        },
        wholefile::endsZip);
    return {path};
}

}  // namespace rpt
