/*
 * Collects a template, named datasets and variables, and render() turns them into a
 * RenderedReport. Evaluator replaces bracketed expressions in template HTML with field values,
 * aggregates, row and page numbers or variables, and caches each parsed expression and the place
 * of its field. ReportRows uses an Evaluator to produce table rows on demand, and it cuts each
 * template row into cells and compiles those cells only once. render() copies the report into a
 * shared pointer that the rows and the page-band function keep alive, evaluates the HTML bands at
 * once, turns table bands into pieces and checks the page bands. For a short roll it lays the
 * report out a second time on paper cut to its used length.
 */
#include "Report.h"

#include "AppPaths.h"

#include "Errors.h"
#include "Query.h"
#include "RenderedReport.h"
#include "ReportExpression.h"
#include "ReportTexts.h"
#include "TaxCode.h"
#include "Tdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

#include <deque>
#include <utility>

namespace rpt {

// Names are matched without regard to case, and the first match wins; -1 means the dataset has no
// such column.
int Dataset::column(const QString& field) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A non-empty environment value replaces the default Reports folder under the resource directory.
QString Report::reportsDir()
{
    // Tests and support point at another folder of forms with KAVORA_REPORTS_DIR.
    const QString other = qEnvironmentVariable("KAVORA_REPORTS_DIR");
    return other.isEmpty() ? QDir(paths::resourceDir()).filePath(QStringLiteral("Reports")) : other;
}

void Report::loadTemplate(const QString& name) { loadFromFile(QDir(reportsDir()).filePath(name)); }

// Replaces the whole template, bands and page bands alike.
void Report::loadFromFile(const QString& path) { template_ = Template::load(path); }

// Only the first Table band for the dataset is repeated. With no such band or no sections, nothing
// changes. Each section gives a heading band and a copy of the table bound to `dataset_N`. For
// example, two sections of frxDB replace the band with heading 1, table frxDB_1, heading 2 and
// table frxDB_2 at the same place.
void Report::repeatTable(const QString& dataset, QList<Section> sections)
{
    const auto at = std::find_if(template_.bands.cbegin(), template_.bands.cend(), [&](const Band& b) {
        return b.kind == Band::Kind::Table && b.dataset.compare(dataset, Qt::CaseInsensitive) == 0;
    });
    if (at == template_.bands.cend() || sections.isEmpty())
        return;
    const Band table = *at;
    const int index = int(at - template_.bands.cbegin());
    QList<Band> repeated;
    // Field references name their dataset: [frxDB."Field"], SUM(frxDB."Field").
    const QRegularExpression ref(QStringLiteral("\\b%1\\.\"").arg(QRegularExpression::escape(dataset)), QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < sections.size(); ++i) {
        const QString name = QStringLiteral("%1_%2").arg(dataset).arg(i + 1);
        Band heading;
        heading.line = table.line;
        heading.html = sections[i].heading;
        Band copy = table;
        copy.dataset = name;
        for (QStringList* rows : {&copy.headerRows, &copy.dataRows, &copy.footerRows})
            for (QString& row : *rows)
                row.replace(ref, name + QStringLiteral(".\""));
        repeated << heading << copy;
        sections[i].rows.name = name;
        addDataset(std::move(sections[i].rows));
    }
    // The original band is removed first, and the repeated bands are inserted from its index
    // onward, so they keep their order and the bands after them follow.
    template_.bands.removeAt(index);
    for (int i = 0; i < repeated.size(); ++i)
        template_.bands.insert(index + i, repeated[i]);
}

// Only the bands of the other template are appended; its page bands and page settings are not
// taken.
void Report::appendTemplate(const QString& name) { template_.bands += Template::load(QDir(reportsDir()).filePath(name)).bands; }

// An empty `keep` keeps every column. Kept columns stay in the query's order, not in the order of
// `keep`, and the query is read to its end.
Dataset Dataset::of(const QString& name, Query& query, const QStringList& keep)
{
    Dataset ds;
    ds.name = name;
    QList<int> kept;
    const QSqlRecord rec = query.record();
    for (int i = 0; i < rec.count(); ++i)
        if (keep.isEmpty() || keep.contains(rec.fieldName(i), Qt::CaseInsensitive)) {
            ds.columns << rec.fieldName(i);
            kept << i;
        }
    while (query.next()) {
        QVariantList row;
        row.reserve(kept.size());
        for (const int i : std::as_const(kept))
            row << query.value(i);
        ds.rows << row;
    }
    return ds;
}

void Report::addDataset(const QString& name, Query& query)
{
    // A book's statement reads whole rows, its form prints a few of their columns: only those
    // are kept (a year's revenue book held 30 columns of 70 000 rows for the 6 it prints).
    // A template not loaded yet, or naming none of the dataset's columns, keeps them all.
    // A field is named as ds."Field" (values, sums, blank-if-zero) or in <img src="blob:ds.Field">.
    QStringList named;
    const QString ds = QRegularExpression::escape(name);
    // The first capture takes a quoted field, as in `Sales."Total"`. The second takes a picture
    // field up to a quote or `#`, as in `blob:Sales.Logo"`. Both give the field name without its
    // dataset.
    const QRegularExpression ref(QStringLiteral("\\b%1\\.\"([^\"]+)\"|\\bblob:%1\\.([^\"#]+)").arg(ds),
                                 QRegularExpression::CaseInsensitiveOption);
    auto scan = [&](const QString& text) {
        for (auto it = ref.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString field = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            if (!named.contains(field, Qt::CaseInsensitive))
                named << field;
        }
    };
    scan(template_.pageHeader);
    scan(template_.pageFooter);
    for (const Band& b : template_.bands)
        for (const QStringList& texts : {QStringList{b.html}, b.headerRows, b.dataRows, b.footerRows})
            for (const QString& t : texts)
                scan(t);
    addDataset(Dataset::of(name, query, named));
}

// A dataset whose name matches an existing one, ignoring case, replaces it in place, keeping its
// position; any other dataset is appended.
void Report::addDataset(Dataset ds)
{
    for (Dataset& d : datasets_)
        if (d.name.compare(ds.name, Qt::CaseInsensitive) == 0) {
            d = std::move(ds);
            return;
        }
    datasets_ << std::move(ds);
}

// Builds a one-row dataset named frxDB_Settings, with one column for each field of the settings
// record, in the record's order.
void Report::addSettings(Tdata& data)
{
    const QSqlRecord r = data.settings();
    Dataset ds;
    ds.name = QStringLiteral("frxDB_Settings");
    QVariantList row;
    for (int i = 0; i < r.count(); ++i) {
        ds.columns << r.fieldName(i);
        row << r.value(i);
    }
    // A tax code typed before codes were checked, and wrong, is left off the forms.
    if (const int i = r.indexOf(QStringLiteral("MaSoThue")); i >= 0 && !taxcode::problem(r.value(i).toString()).isEmpty())
        row[i] = QString();
    ds.rows << row;
    addDataset(std::move(ds));
}

const Dataset* Report::dataset(const QString& name) const
{
    for (const Dataset& d : datasets_)
        if (d.name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

// Runs of path characters and whitespace become a single dash, so "Cash book/May" becomes
// "Cash-book-May".
void Report::setFileTitle(const QString& title)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\s]+"));
    fileTitle_ = title.trimmed();
    fileTitle_.replace(unsafe, QStringLiteral("-"));
}

QString Report::fileTitle() const
{
    return fileTitle_.isEmpty() ? QFileInfo(template_.path).completeBaseName() : fileTitle_;
}

void Report::setVariable(const QString& name, const QString& value) { variables_[name.toLower()] = value; }

// Stored names are lower-cased and looked up lower-cased, so variables ignore case. The callback
// receives the name as written. Without either, the result is nullopt.
std::optional<QString> Report::variable(const QString& name) const
{
    if (const auto it = variables_.constFind(name.toLower()); it != variables_.cend())
        return *it;
    if (callback_)
        return callback_(name);
    return std::nullopt;
}

namespace {

// One template `<tr>` cut into its opening and closing tags and its cells; each cell keeps its own
// tags, its inner text, its spans and whether it is a `th`.
struct RowTemplate {
    struct CellTemplate {
        QString open, content, close;
        int colspan = 1, rowspan = 1;
        bool header = false;
    };
    QString open, close;
    QList<CellTemplate> cells;
};

// The whole string must be a single `<tr>…</tr>`; otherwise the captures are empty and the row has
// no cells. Cells are matched lazily up to the first closing td or th. A span such as
// `colspan="3"` sets 3, and a later span of the same kind overrides an earlier one.
RowTemplate splitRow(const QString& tr)
{
    static const QRegularExpression openRe(QStringLiteral("^\\s*(<tr\\b[^>]*>)(.*)(</tr>)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cellRe(QStringLiteral("(<t([dh])\\b([^>]*)>)(.*?)(</t[dh]>)"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression spanRe(QStringLiteral("\\b(colspan|rowspan)\\s*=\\s*\"?(\\d+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    RowTemplate r;
    const auto m = openRe.match(tr);
    r.open = m.captured(1);
    r.close = m.captured(3);
    for (auto it = cellRe.globalMatch(m.captured(2)); it.hasNext();) {
        const auto c = it.next();
        RowTemplate::CellTemplate cell{c.captured(1), c.captured(4), c.captured(5)};
        cell.header = c.captured(2).compare(QLatin1String("h"), Qt::CaseInsensitive) == 0;
        for (auto s = spanRe.globalMatch(c.captured(3)); s.hasNext();) {
            const auto sm = s.next();
            (sm.captured(1).toLower() == QLatin1String("colspan") ? cell.colspan : cell.rowspan) = sm.captured(2).toInt();
        }
        r.cells << cell;
    }
    return r;
}

// Evaluates the bracket expressions of template text.
class Evaluator {
public:
    Evaluator(const Report& report, const QString& path, QHash<QString, QByteArray>* pictures)
        : report_(report), path_(path), pictures_(pictures)
    {
    }

    // Fields of rowDataset read row `row`, and fields of any other dataset read row 0. Outside a
    // table, `row` is -1.
    const Dataset* rowDataset = nullptr;
    int row = -1;
    int page = 1, pages = 1;

    // Template text cut once into its literal stretches and its expressions: a table's cells
    // are evaluated on every row of a book, their text is read once.
    struct Compiled {
        struct Part {
            QString literal;
            int expression = -1;  // into the evaluator's parsed expressions
            int line = 0;
        };
        QList<Part> parts;
        bool otherText = false;  // text outside tags beside the expressions
    };

    Compiled compile(const QString& text, int line)
    {
        Compiled c;
        QString literal;
        bool inTag = false;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar ch = text[i];
            if (ch == u'[' && i + 1 < text.size() && text[i + 1] == u'[') {
                literal += u'[';
                c.otherText = true;
                i += 2;
                continue;
            }
            if (ch != u'[') {
                if (ch == u'<')
                    inTag = true;
                else if (ch == u'>')
                    inTag = false;
                else if (!inTag && !ch.isSpace())
                    c.otherText = true;
                literal += ch;
                ++i;
                continue;
            }
            // Find the closing bracket, skipping quoted names.
            qsizetype j = i + 1;
            bool quoted = false;
            while (j < text.size() && (quoted || text[j] != u']')) {
                if (text[j] == u'"')
                    quoted = !quoted;
                ++j;
            }
            const int here = line + static_cast<int>(QStringView(text).left(i).count(u'\n'));
            if (j >= text.size())
                throw Refusal(templateFault(path_, here, ReportTexts::dauKhongCo()));
            if (!literal.isEmpty())
                c.parts.push_back({std::exchange(literal, QString()), -1, here});
            // The part holds an index into parsed_, and the same expression text anywhere shares
            // one entry.
            c.parts.push_back({QString(), parsed(text.mid(i + 1, j - i - 1), here), here});
            i = j + 1;
        }
        if (!literal.isEmpty())
            c.parts.push_back({literal, -1, line});
        return c;
    }

    QString run(const QString& text, int line) { return run(compile(text, line), line); }

    // numberOut: set when the text is exactly one numeric expression; excelFormatOut: the
    // spreadsheet format of the last numeric expression ("General" when none).
    QString run(const Compiled& c, int line, std::optional<double>* numberOut = nullptr, QString* excelFormatOut = nullptr)
    {
        QString out;
        int expressions = 0;
        bool otherText = c.otherText;
        std::optional<double> lastNumber;
        const Parsed* lastNumeric = nullptr;
        for (const Compiled::Part& part : c.parts) {
            if (part.expression < 0) {
                out += part.literal;
                continue;
            }
            Parsed& e = parsed_[size_t(part.expression)];
            bool numeric = false;
            double number = 0;
            out += evaluate(e, part.line, &numeric, &number);
            ++expressions;
            if (numeric) {
                lastNumber = number;
                lastNumeric = &e;
            } else {
                otherText = true;
            }
        }
        if (numberOut) {
            *numberOut = expressions == 1 && !otherText ? lastNumber : std::nullopt;
            if (excelFormatOut)
                *excelFormatOut = lastNumeric ? lastNumeric->excelFormat : general_;
        }
        if (out.contains(QLatin1String("blob:")))
            out = pictures(out, line);
        return out;
    }

private:
    // <img src="blob:ds.Field"> takes the picture stored in that field (of the current row).
    QString pictures(const QString& html, int line)
    {
        static const QRegularExpression re(QStringLiteral("src\\s*=\\s*\"blob:([A-Za-z_][A-Za-z0-9_]*)\\.([^\"#]+)\""),
                                           QRegularExpression::CaseInsensitiveOption);
        QString out;
        qsizetype last = 0;
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const QString ds = m.captured(1), field = m.captured(2);
            const Dataset* d = report_.dataset(ds);
            const int r = (d && rowDataset == d) ? row : 0;
            const QString key = QStringLiteral("blob:%1.%2#%3").arg(ds, field).arg(r);
            if (pictures_ && !pictures_->contains(key))
                pictures_->insert(key, fieldValue(ds, field, line).toByteArray());
            out += html.mid(last, m.capturedStart() - last) + QStringLiteral("src=\"%1\"").arg(key);
            last = m.capturedEnd();
        }
        return out + html.mid(last);
    }

    // An expression with where its field lies, found on its first evaluation.
    struct Parsed {
        Expression e;
        QString excelFormat;  // its format for spreadsheets
        bool resolved = false;
        const Dataset* dataset = nullptr;
        int column = -1;
    };

    // The cache is keyed on the text inside the brackets. A parse failure is refused with that
    // text and the parser's message.
    int parsed(const QString& inside, int line)
    {
        auto it = cache_.constFind(inside);
        if (it == cache_.cend()) {
            QString error;
            const auto e = Expression::parse(inside, &error);
            if (!e)
                throw Refusal(templateFault(path_, line, QStringLiteral("[%1]: %2").arg(inside, error)));
            parsed_.push_back(Parsed{*e, excelFormat(e->format)});
            it = cache_.insert(inside, int(parsed_.size()) - 1);
        }
        return *it;
    }

    const Dataset& needDataset(const QString& name, int line) const
    {
        const Dataset* ds = report_.dataset(name);
        if (!ds)
            throw Refusal(templateFault(path_, line, ReportTexts::khongCoDataset().arg(name)));
        return *ds;
    }

    // A missing column is refused only when the dataset has columns; a dataset with none gives -1,
    // and its values come out empty.
    int needColumn(const Dataset& ds, const QString& field, int line) const
    {
        const int col = ds.column(field);
        if (col < 0 && !ds.columns.isEmpty())
            throw Refusal(templateFault(path_, line,
                                        ReportTexts::datasetKhongCo().arg(ds.name, field)));
        return col;
    }

    QVariant fieldValue(const QString& dsName, const QString& field, int line) const
    {
        const Dataset& ds = needDataset(dsName, line);
        return valueIn(ds, needColumn(ds, field, line));
    }

    // A column's value in the row being evaluated (the first row of another dataset).
    QVariant valueIn(const Dataset& ds, int column) const
    {
        if (column < 0)
            return {};
        const int r = (rowDataset == &ds) ? row : 0;
        return r >= 0 && r < ds.rows.size() ? ds.rows[r].value(column) : QVariant();
    }

    // COUNT is the number of rows, whatever the field. Values that are not numbers are skipped:
    // for 2, "x" and 5, SUM is 7, AVG is 3.5, MIN is 2 and MAX is 5. With no numbers, SUM is 0 and
    // the others are empty. Any name other than SUM, AVG or MIN gives the largest.
    QVariant aggregate(const Expression& e, int line) const
    {
        const Dataset& ds = needDataset(e.dataset, line);
        if (e.name == QLatin1String("COUNT"))
            return static_cast<qlonglong>(ds.rows.size());
        const int col = needColumn(ds, e.field, line);
        double sum = 0, mn = 0, mx = 0;
        int n = 0;
        for (const QVariantList& r : ds.rows) {
            const auto v = col < 0 ? std::nullopt : asNumber(r.value(col), true);
            if (!v)
                continue;
            sum += *v;
            mn = n == 0 ? *v : std::min(mn, *v);
            mx = n == 0 ? *v : std::max(mx, *v);
            ++n;
        }
        if (e.name == QLatin1String("SUM"))
            return sum;  // an empty sum is 0
        if (n == 0)
            return {};
        if (e.name == QLatin1String("AVG"))
            return sum / n;
        return e.name == QLatin1String("MIN") ? mn : mx;
    }

    // A field's dataset and column are looked up on its first evaluation and kept in `p`. Line is
    // row + 1, so 0 outside a table. Variables, line and page numbers are never reported as
    // numbers. The text is HTML-escaped and its newlines become `<br/>`.
    QString evaluate(Parsed& p, int line, bool* numeric, double* number)
    {
        const Expression& e = p.e;
        QVariant v;
        switch (e.kind) {
        case Expression::Kind::Field:
            if (!p.resolved) {
                p.dataset = &needDataset(e.dataset, line);
                p.column = needColumn(*p.dataset, e.field, line);
                p.resolved = true;
            }
            v = valueIn(*p.dataset, p.column);
            break;
        case Expression::Kind::Aggregate:
            v = aggregate(e, line);
            break;
        case Expression::Kind::Line:
            v = row + 1;
            break;
        case Expression::Kind::Page:
            v = page;
            break;
        case Expression::Kind::TotalPages:
            v = pages;
            break;
        case Expression::Kind::Variable: {
            const auto s = report_.variable(e.name);
            if (!s)
                throw Refusal(templateFault(path_, line, ReportTexts::khongCoBien().arg(e.name)));
            v = *s;
            break;
        }
        }
        if (e.blankIfZero) {
            // Blank-if-zero tests either this expression's own value or another named field of the
            // current row.
            const QVariant test = e.blankIfZeroField.isEmpty() ? v : fieldValue(e.blankIfZeroDataset, e.blankIfZeroField, line);
            if (isZero(test))
                return QString();
        }
        if (e.kind != Expression::Kind::Variable && e.kind != Expression::Kind::Line && e.kind != Expression::Kind::Page &&
            e.kind != Expression::Kind::TotalPages) {
            if (const auto n = asNumber(v, e.numericFormat())) {
                *numeric = true;
                *number = *n;
            }
        }
        QString s = formatValue(v, e.format).toHtmlEscaped();
        s.replace(u'\n', QStringLiteral("<br/>"));
        return s;
    }

    const Report& report_;
    QString path_;
    QHash<QString, QByteArray>* pictures_;
    QHash<QString, int> cache_;
    // A deque keeps earlier entries in place as new ones are added, so the references taken in
    // run() and evaluate() stay valid.
    std::deque<Parsed> parsed_;
    const QString general_ = excelFormat(QString());
};

// The rows of a report's tables, evaluated when asked: a long book is never held whole as
// HTML. It keeps its own copy of the report (the datasets are shared, not copied).
class ReportRows : public RowSource {
public:
    // report_ is declared before ev_, so it is set when ev_ dereferences it. Pictures found while
    // rows are evaluated collect in this object's pictures_.
    explicit ReportRows(std::shared_ptr<const Report> report)
        : report_(std::move(report)), ev_(*report_, report_->templ().path, &pictures_)
    {
    }

    // A table band's piece: its header and footer rows now, its data rows later.
    Piece table(const Band& b, const Dataset* ds)
    {
        // The band and dataset pointers stored in tables_ point into report_, which this object
        // keeps alive. Header and footer rows are evaluated with no current row, so their fields
        // read row 0.
        Piece piece;
        piece.table = true;
        piece.html = QStringLiteral("<table ") + b.tableAttrs + u'>';
        piece.rowCount = ds->rows.size();
        piece.index = tables_.size();
        tables_.append({&b, ds});
        ev_.rowDataset = nullptr;
        ev_.row = -1;
        piece.head = emitRows(b.headerRows, b.line, true, {}, &piece.headCells);
        piece.foot = emitRows(b.footerRows, b.line, false, {}, &piece.footCells);
        // A fault of the data rows shows now, not when a page is printed.
        if (piece.rowCount > 0)
            row(piece.index, 0, nullptr);
        return piece;
    }

    QString row(int table, int r, QList<CellRow>* cells) override { return dataRow(table, r, cells, true); }
    void cells(int table, int r, QList<CellRow>* cells) override { dataRow(table, r, cells, false); }

    const QHash<QString, QByteArray>& pictures() const override { return pictures_; }

private:
    // Odd rows (1, 3, 5 …) take the band's shade. The current row is cleared afterwards, so later
    // evaluations read row 0 again.
    QString dataRow(int table, int r, QList<CellRow>* cells, bool html)
    {
        const auto& [band, ds] = tables_[table];
        ev_.rowDataset = ds;
        ev_.row = r;
        QString out = emitRows(band->dataRows, band->dataLine, false, (r % 2 == 1) ? band->shade : QString(), cells, html);
        ev_.rowDataset = nullptr;
        ev_.row = -1;
        return out;
    }

    // Rows are cached by the address of the template string, which stays fixed while report_
    // lives. The shade is inserted before the closing `>`, so `<tr>` becomes `<tr bgcolor="…">`. A
    // cell with its own bgcolor keeps it. With html false, only cells are produced.
    QString emitRows(const QStringList& rows, int line, bool header, const QString& shade, QList<CellRow>* cells, bool html = true)
    {
        QString out;
        for (const QString& tr : rows) {
            // The template's rows live as long as the report: each is cut and read once.
            auto it = split_.find(&tr);
            if (it == split_.end()) {
                Split split{splitRow(tr), {}};
                for (const auto& ct : split.row.cells)
                    split.contents.push_back(ev_.compile(ct.content, line));
                it = split_.insert(&tr, std::move(split));
            }
            const RowTemplate& rt = it->row;
            CellRow cellRow;
            QString open = rt.open;
            if (!shade.isEmpty())
                open.insert(open.size() - 1, QStringLiteral(" bgcolor=\"%1\"").arg(shade));
            if (html)
                out += open;
            for (qsizetype k = 0; k < rt.cells.size(); ++k) {
                const auto& ct = rt.cells[k];
                Cell cell;
                cell.colspan = ct.colspan;
                cell.rowspan = ct.rowspan;
                cell.header = header || ct.header;
                cell.html = ev_.run(it->contents[k], line, &cell.number, &cell.excelFormat);
                QString cellOpen = ct.open;
                if (!shade.isEmpty() && !cellOpen.contains(QLatin1String("bgcolor"), Qt::CaseInsensitive))
                    cellOpen.insert(cellOpen.size() - 1, QStringLiteral(" bgcolor=\"%1\"").arg(shade));
                if (html)
                    out += cellOpen + cell.html + ct.close;
                cell.open = cellOpen;
                if (cells)
                    cellRow << cell;
            }
            if (html)
                out += rt.close;
            if (cells)
                *cells << cellRow;
        }
        return out;
    }

    std::shared_ptr<const Report> report_;
    QHash<QString, QByteArray> pictures_;
    Evaluator ev_;
    struct Split {
        RowTemplate row;
        QList<Evaluator::Compiled> contents;  // each cell's
    };
    QHash<const QString*, Split> split_;
    QList<std::pair<const Band*, const Dataset*>> tables_;
};

}  // namespace

// Html bands are evaluated once with no current row. A table band whose dataset is missing is
// refused at the band's line.
std::unique_ptr<RenderedReport> Report::render() const
{
    // The rows, the page bands and this evaluation all read one copy of the report.
    const auto self = std::make_shared<const Report>(*this);
    const Template& t = self->template_;
    QHash<QString, QByteArray> pictures;
    Evaluator ev(*self, t.path, &pictures);
    auto rows = std::make_shared<ReportRows>(self);
    QList<Piece> body;

    for (const Band& b : t.bands) {
        if (b.kind == Band::Kind::Html) {
            ev.rowDataset = nullptr;
            ev.row = -1;
            Piece piece;
            piece.html = ev.run(b.html, b.line);
            body << std::move(piece);
            continue;
        }
        const Dataset* ds = self->dataset(b.dataset);
        if (!ds)
            throw Refusal(templateFault(t.path, b.line, ReportTexts::khongCoDataset().arg(b.dataset)));
        body << rows->table(b, ds);
    }

    // Page bands are evaluated page by page; check them once now so a fault shows before the preview.
    auto pageBand = [self, path = t.path, hl = t.pageHeaderLine, fl = t.pageFooterLine,
                     header = t.pageHeader](const QString& html, int page, int pages) {
        // Called for each page with a new evaluator and no picture store; the line used for a
        // fault is chosen by whether the text equals the page header.
        Evaluator e(*self, path, nullptr);
        e.page = page;
        e.pages = pages;
        return e.run(html, html == header ? hl : fl);
    };
    for (const auto& [html, line] : {std::pair{t.pageHeader, t.pageHeaderLine}, std::pair{t.pageFooter, t.pageFooterLine}}) {
        // This check runs with the picture store, so pictures in the page bands are collected
        // before the RenderedReport is built.
        Evaluator e(*self, t.path, &pictures);
        e.run(html, line);
    }

    auto rendered = std::make_unique<RenderedReport>(t, body, rows, t.pageHeader, t.pageFooter, pageBand, pictures);
    // Only a roll that is not long is cut. Its used length is clamped to at least 30 mm and at
    // most Limits::pageMm, so a 12 mm report gets 30 mm of paper, and the same body and rows are
    // laid out again on it.
    if (t.roll && !rendered->isLong()) {
        // A roll is cut where the printing ends: laid out again on a page of that length.
        Template cut = t;
        const QSizeF size = t.pageSize.size(QPageSize::Millimeter);
        cut.pageSize = QPageSize(QSizeF(size.width(), std::clamp(rendered->usedLengthMm(), 30.0, Limits::pageMm)),
                                 QPageSize::Millimeter, QStringLiteral("Custom"), QPageSize::ExactMatch);
        rendered = std::make_unique<RenderedReport>(cut, body, rows, t.pageHeader, t.pageFooter, pageBand, pictures);
    }
    rendered->setFileTitle(fileTitle());
    rendered->setTitle(title());
    rendered->setDelivered(delivered_);
    return rendered;
}

}  // namespace rpt
