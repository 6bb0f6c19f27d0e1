#include "TfrmTongQuan.h"

#include "BookFigures.h"
#include "BookTexts.h"
#include "Books.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "ReportTexts.h"
#include "Tdata.h"
#include "TfrmPreview.h"
#include "UiAttempt.h"
#include "UiFolders.h"
#include "UiWidgets.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTextBrowser>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {
// Millions of đồng, as the charts' axes count.
double millions(Money m) { return double(m.dong()) / 1e6; }

QChartView* chartView(const QString& name)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    return view;
}

// A fresh chart in the view for new figures: a chart emptied of its series and axes keeps
// painting the old axes' labels.
QChart* emptied(QChartView* view, const QString& title)
{
    QChart* old = view->chart();
    auto* c = new QChart;
    c->setAnimationOptions(QChart::NoAnimation);
    c->setMargins(old->margins());
    c->setTitle(title);
    view->setChart(c);
    delete old;
    return c;
}

// A name as a chart shows it: 30 characters at most.
QString shortName(const QString& name) { return name.size() > 30 ? name.left(29) + QChar(0x2026) : name; }

// A bar series' two axes: its categories on one side, millions of đồng on the other.
QBarCategoryAxis* barAxes(QChart* c, QAbstractBarSeries* series, const QStringList& categories, Qt::Alignment categoriesAt)
{
    auto* names = new QBarCategoryAxis;
    names->append(categories);
    c->addAxis(names, categoriesAt);
    series->attachAxis(names);
    auto* amounts = new QValueAxis;
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(amounts, categoriesAt == Qt::AlignBottom ? Qt::AlignLeft : Qt::AlignBottom);
    series->attachAxis(amounts);
    amounts->applyNiceNumbers();
    return names;
}

// One ring of a pie, from `hole` to `size` of the plot: the shares with revenue, named with
// their part of it; `chosen` is called with the index of a slice clicked. False when none sold.
bool ring(QChartView* view, const QList<Overview::Share>& shares, double hole, double size, const std::function<void(qsizetype)>& chosen)
{
    auto* series = new QPieSeries;
    Money total;
    for (const Overview::Share& s : shares)
        if (s.revenue > Money())
            total += s.revenue;
    // The names in the legend beside the pie: a line's name is too long to stand by its slice.
    for (qsizetype i = 0; i < shares.size(); ++i)
        if (const Overview::Share& s = shares[i]; s.revenue > Money()) {
            QPieSlice* slice = series->append(
                QStringLiteral("%1 (%2%)").arg(shortName(s.name), fmt::number(100.0 * double(s.revenue.dong()) / double(total.dong()), 0)),
                millions(s.revenue));
            QObject::connect(slice, &QPieSlice::clicked, view, [chosen, i] { chosen(i); });
        }
    series->setHoleSize(hole);
    series->setPieSize(size);
    view->chart()->addSeries(series);
    return !total.isZero();
}

// A pie of the shares with its legend beside it.
void pie(QChartView* view, const QString& title, const QList<Overview::Share>& shares, const std::function<void(qsizetype)>& chosen)
{
    QChart* c = emptied(view, title);
    if (!ring(view, shares, 0, 0.85, chosen))
        c->setTitle(title + QStringLiteral(": ") + BookTexts::chuaCoDoanhThu());
    c->legend()->setVisible(true);
    c->legend()->setAlignment(Qt::AlignRight);
    QFont small = c->legend()->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    c->legend()->setFont(small);
}
}  // namespace

TfrmTongQuan::TfrmTongQuan(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmTongQuan"));
    setAutoFillBackground(true);
    title_ = makeHeader(QString());  // the period's title, as every work window has its header
    title_->setObjectName(QStringLiteral("lblTieuDe"));
    cboKy_ = new QComboBox;
    cboKy_->setObjectName(QStringLiteral("cboKy"));
    spnNam_ = new QSpinBox;
    spnNam_->setObjectName(QStringLiteral("spnNam"));
    spnNam_->setRange(2000, 2100);
    spnNam_->setValue(QDate::currentDate().year());
    auto* btRefresh = new QPushButton(BookTexts::lamMoi());
    btRefresh->setObjectName(QStringLiteral("btLamMoi"));
    auto* btExport = new QPushButton(BookTexts::xuatTongQuan());
    btExport->setObjectName(QStringLiteral("btXuat"));
    auto* btPrint = new QPushButton(BookTexts::inTongQuan());
    btPrint->setObjectName(QStringLiteral("btIn"));
    connect(btPrint, &QPushButton::clicked, this, &TfrmTongQuan::print);
    busy_ = new QLabel;
    busy_->setObjectName(QStringLiteral("lblDangTinh"));
    busy_->setStyleSheet(QStringLiteral("color: #5f6b78; font-style: italic;"));
    busy_->hide();
    auto* head = new QHBoxLayout;
    head->addWidget(title_);
    head->addSpacing(16);
    head->addWidget(busy_);
    head->addStretch(1);
    auto* lblKy = new QLabel(BookTexts::ky());
    lblKy->setObjectName(QStringLiteral("lblKy"));
    auto* lblNam = new QLabel(BookTexts::nam());
    lblNam->setObjectName(QStringLiteral("lblNam"));
    head->addWidget(lblKy);
    head->addWidget(cboKy_);
    head->addWidget(lblNam);
    head->addWidget(spnNam_);
    head->addWidget(btRefresh);
    head->addWidget(btPrint);
    head->addWidget(btExport);

    cards_ = new QGridLayout;
    cards_->setHorizontalSpacing(10);
    months_ = chartView(QStringLiteral("chartThang"));
    lines_ = chartView(QStringLiteral("chartNganh"));
    warehouses_ = chartView(QStringLiteral("chartKho"));

    top_ = chartView(QStringLiteral("chartBanChay"));
    debts_ = new QTextBrowser;
    debts_->setObjectName(QStringLiteral("txtCongNo"));
    debts_->setFrameShape(QFrame::NoFrame);
    debts_->setOpenLinks(false);
    connect(debts_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.scheme() == QLatin1String("sp"))
            return showGoods(link.path().toLongLong());
        const bool customer = link.scheme() == QLatin1String("kh");
        showBook(customer ? Books::Book::DebtCustomers : Books::Book::DebtSuppliers, period(), link.path().toInt());
    });
    auto* grid = new QGridLayout;
    auto* pies = new QHBoxLayout;
    for (QChartView* view : {lines_, warehouses_})
        pies->addWidget(view, 1);
    grid->addWidget(months_, 0, 0);
    grid->addWidget(top_, 0, 1);
    grid->addLayout(pies, 1, 0);
    grid->addWidget(debts_, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    undeclared_ = new QLabel;
    undeclared_->setObjectName(QStringLiteral("lblChuaLap"));
    undeclared_->setStyleSheet(QStringLiteral("color: #c62828; font-weight: bold;"));
    undeclared_->setToolTip(BookTexts::bamDeXemToKhai());
    undeclared_->hide();
    connect(undeclared_, &QLabel::linkActivated, this, [this](const QString& link) {
        // "Q/YYYY": the declaration of that quarter, to print or export.
        const QStringList parts = link.split(u'/');
        showBook(Books::Book::Declaration, Period::quarter(parts.value(1).toInt(), parts.value(0).toInt()));
    });
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 10, 16, 10);
    v->addLayout(head);
    v->addWidget(undeclared_);
    v->addLayout(cards_);
    v->addLayout(grid, 1);

    preview = [this](rpt::Report& report) { TfrmPreview::preview(report, prompt_, this); };
    fillChoices();
    cboKy_->setCurrentIndex(QDate::currentDate().month() - 1);  // this month
    connect(spnNam_, &QSpinBox::valueChanged, this, [this] {
        const int i = cboKy_->currentIndex();
        fillChoices();
        cboKy_->setCurrentIndex(i);
        refresh();
    });
    connect(cboKy_, &QComboBox::activated, this, &TfrmTongQuan::refresh);
    connect(btRefresh, &QPushButton::clicked, this, &TfrmTongQuan::refresh);
    connect(btExport, &QPushButton::clicked, this, [this] {
        const QString suggested = QDir(folders::start(QStringLiteral("export/folder"))).filePath(QStringLiteral("TongQuan_") + period().fileTag() + QStringLiteral(".pdf"));
        const QString file = QFileDialog::getSaveFileName(this, BookTexts::xuatTongQuan(), suggested, BookTexts::locTongQuan());
        if (file.isEmpty())
            return;
        if (exportTo(file))
            prompt_.info(BookTexts::daXuat().arg(QDir::toNativeSeparators(file)));
        else
            prompt_.error(BookTexts::khongXuatDuoc().arg(QDir::toNativeSeparators(file)));
    });
}

bool TfrmTongQuan::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && watched->objectName().startsWith(QLatin1String("the")))
        openBook(watched->objectName());
    return QWidget::eventFilter(watched, e);
}

void TfrmTongQuan::openBook(const QString& card)
{
    // Each figure opens the book it comes from, for the same period.
    static const QHash<QString, Books::Book> books{
        {QStringLiteral("theDoanhThu"), Books::Book::Revenue},         {QStringLiteral("theLaiGop"), Books::Book::Appendix},
        {QStringLiteral("theChiPhi"), Books::Book::Costs},             {QStringLiteral("thePhaiThu"), Books::Book::DebtBalancesCustomers},
        {QStringLiteral("thePhaiTra"), Books::Book::DebtBalancesSuppliers}, {QStringLiteral("theTien"), Books::Book::Cash},
        {QStringLiteral("theThue"), Books::Book::Declaration}};
    const auto it = books.constFind(card);
    if (it == books.constEnd())
        return;
    showBook(*it, period());
}

void TfrmTongQuan::showBook(Books::Book book, const Period& p, int partnerId)
{
    Books::Choice choice;
    choice.period = p;
    choice.everyWarehouse = choice.everyLine = true;
    choice.partnerId = partnerId;
    showBook(book, choice);
}

void TfrmTongQuan::showBook(Books::Book book, const Books::Choice& choice)
{
    attempt(prompt_, [&] {
        rpt::Report report;
        Books(data_).fill(report, book, choice);
        preview(report);
    }, this);
}

void TfrmTongQuan::showGoods(qlonglong product)
{
    // The goods book of the product in every warehouse it moved in, for the period's quarter
    // (a year's last, whose end the stock is counted at).
    const Period p = period();
    Books::Choice choice;
    choice.period = p.isYear() ? p.quarters().last() : p;
    choice.everyWarehouse = true;
    choice.productId = product;
    showBook(Books::Book::Goods, choice);
}

void TfrmTongQuan::fillChoices()
{
    const QSignalBlocker quiet(cboKy_);
    cboKy_->clear();
    for (const Period& p : Period::choices(spnNam_->value()))
        cboKy_->addItem(p.choiceCaption());
}

Period TfrmTongQuan::period() const
{
    return Period::choices(spnNam_->value()).value(cboKy_->currentIndex(), Period::year(spnNam_->value()));
}

void TfrmTongQuan::setPeriod(const Period& p)
{
    {
        const QSignalBlocker quiet(spnNam_);
        spnNam_->setValue(p.yearNumber());
    }
    fillChoices();
    cboKy_->setCurrentIndex(int(Period::choices(p.yearNumber()).indexOf(p)));
    refresh();
}

void TfrmTongQuan::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    refresh();  // the figures of the moment the window is looked at
}

void TfrmTongQuan::setCard(int index, const QString& name, const QString& caption, const QString& value, const QString& note)
{
    auto* card = findChild<QFrame*>(name);
    if (!card) {
        card = new QFrame;
        card->setObjectName(name);
        card->setFrameShape(QFrame::StyledPanel);
        card->setStyleSheet(QStringLiteral("QFrame#%1 { background: #f4f8fc; border: 1px solid #c9d6e3; border-radius: 6px; }").arg(name));
        auto* v = new QVBoxLayout(card);
        v->setContentsMargins(10, 6, 10, 6);
        for (const char* part : {"caption", "value", "note"}) {
            auto* l = new QLabel;
            l->setObjectName(QLatin1String(part));
            if (qstrcmp(part, "value") == 0) {
                QFont f = l->font();
                f.setPointSizeF(f.pointSizeF() * 1.5);
                f.setBold(true);
                l->setFont(f);
            } else if (qstrcmp(part, "note") == 0) {
                l->setStyleSheet(QStringLiteral("color: #5f6b78;"));
                l->setWordWrap(true);
            }
            v->addWidget(l);
        }
        cards_->addWidget(card, 0, index);
        card->setCursor(Qt::PointingHandCursor);
        card->setToolTip(BookTexts::bamDeXem());
        card->installEventFilter(this);
    }
    card->findChild<QLabel*>(QStringLiteral("caption"))->setText(caption);
    card->findChild<QLabel*>(QStringLiteral("value"))->setText(value);
    card->findChild<QLabel*>(QStringLiteral("note"))->setText(note);
}

QString TfrmTongQuan::cardText(const QString& name) const
{
    const auto* card = findChild<QFrame*>(name);
    return card ? card->findChild<QLabel*>(QStringLiteral("value"))->text() : QString();
}

void TfrmTongQuan::refresh()
{
    const Period p = period();
    title_->setText(BookTexts::tongQuanKinhDoanh().arg(p.shortCaption()));
    if (!data_.isOpen())
        return;
    // Read on a connection of its own away from the window, which stays usable; the figures
    // are drawn when they are all there. A later choice makes an earlier answer void.
    const int run = ++runs_;
    busy_->setText(BookTexts::dangTinh());
    busy_->show();
    auto* watcher = new QFutureWatcher<Overview::Figures>(this);
    connect(watcher, &QFutureWatcher<Overview::Figures>::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        if (run != runs_)
            return;
        drawn_ = run;
        busy_->hide();
        draw(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&Overview::figuresOf, data_.path(), p, QDate::currentDate()));
}

bool TfrmTongQuan::busy() const { return drawn_ != runs_; }

void TfrmTongQuan::draw(const Overview::Figures& f)
{
    if (!f.error.isEmpty()) {
        prompt_.error(f.error);
        return;
    }
    const Period& p = f.period;
    undeclared_->setVisible(f.undeclared.has_value());
    if (f.undeclared)
        undeclared_->setText(QStringLiteral("<a href='%1/%2' style='color:#c62828'>%3</a>")
                                 .arg(f.undeclared->quarterNumber())
                                 .arg(f.undeclared->yearNumber())
                                 .arg(BookTexts::toKhaiChuaLap().arg(f.undeclared->shortCaption(), fmt::date(f.undeclaredDue)).toHtmlEscaped()));
    {
        const Overview::Profit& profit = f.profit;
        const Overview::Debts &owed = f.owed, &owing = f.owing;
        const QDate day = f.day;
        Money cash, banks;
        bool known = true;
        for (const Overview::Balance& b : f.money) {
            known = known && b.amount.has_value();
            (b.name.isEmpty() ? cash : banks) += b.amount.value_or(Money());
        }
        setCard(0, QStringLiteral("theDoanhThu"), BookTexts::doanhThu(), fmt::amount(profit.revenue), p.shortCaption());
        setCard(1, QStringLiteral("theLaiGop"), BookTexts::laiGop(), fmt::amount(profit.gross()),
                BookTexts::giaVonLaiGop().arg(fmt::amount(profit.costOfGoods)));
        setCard(2, QStringLiteral("theChiPhi"), BookTexts::chiPhi(), fmt::amount(profit.costs), BookTexts::theoSoChiPhi().arg(fmt::amount(profit.net())));
        setCard(3, QStringLiteral("thePhaiThu"), BookTexts::khachConNo(), fmt::amount(owed.total), BookTexts::cuoiKy().arg(p.asQuarter().shortCaption()));
        setCard(4, QStringLiteral("thePhaiTra"), BookTexts::noNhaCungCap(), fmt::amount(owing.total), BookTexts::cuoiKy().arg(p.asQuarter().shortCaption()));
        const Overview::Tax& tax = f.tax;
        setCard(6, QStringLiteral("theThue"), BookTexts::thueKy(), fmt::amount(tax.vat + tax.pit),
                BookTexts::thueGtgtTncn().arg(fmt::amount(tax.vat), fmt::amount(tax.pit), tax.declared.shortCaption(), fmt::date(tax.due)));
        setCard(5, QStringLiteral("theTien"), BookTexts::tienMatNganHang(), known ? fmt::amount(cash + banks) : BookTexts::chuaCoSoDuDauQuy(),
                known ? BookTexts::ngay().arg(fmt::date(day)) + QStringLiteral("; ") + BookTexts::tienMatVa().arg(fmt::amount(cash), fmt::amount(banks))
                      : BookTexts::chuaKhoaSoQuyTruoc().arg(fmt::date(day)));

        // Revenue by month, this year against the one before where it had any.
        const int year = p.yearNumber();
        const auto &now = f.months, &before = f.monthsBefore;
        QChart* c = emptied(months_, BookTexts::doanhThuTheoThang());
        auto* series = new QBarSeries;
        auto* last = new QBarSet(BookTexts::namSo().arg(year - 1));
        auto* current = new QBarSet(BookTexts::namSo().arg(year));
        QStringList categories;
        bool hadBefore = false;
        for (int m = 0; m < 12; ++m) {
            *last << millions(before[m]);
            *current << millions(now[m]);
            hadBefore = hadBefore || !before[m].isZero();
            categories << BookTexts::thangNgan().arg(m + 1);
        }
        if (hadBefore)
            series->append(last);
        else
            delete last;
        series->append(current);
        // A month's bar opens that month's revenue book.
        for (QBarSet* set : series->barSets()) {
            const int y = set == current ? year : year - 1;
            connect(set, &QBarSet::clicked, this, [this, y](int index) { showBook(Books::Book::Revenue, Period::month(y, index + 1)); });
        }
        c->addSeries(series);
        c->legend()->setAlignment(Qt::AlignBottom);
        barAxes(c, series, categories, Qt::AlignBottom);
        c->legend()->setVisible(true);

        // A slice opens the revenue book of its line, or of its warehouse.
        QList<Overview::Share> byLine;
        QList<int> codes;
        const QStringList names{BookTexts::nganhNgan1(), BookTexts::nganhNgan2(), BookTexts::nganhNgan3(), BookTexts::nganhNgan4()};
        for (const LineFigures& l : f.lines) {
            byLine.append({names.value(l.line - 1, QString::number(l.line)), l.revenue});
            codes << l.line;
        }
        pie(lines_, BookTexts::theoNganhNghe(), byLine, [this, p, codes](qsizetype i) {
            Books::Choice c;
            c.period = p;
            c.businessLine = codes.value(i);
            c.everyWarehouse = true;
            showBook(Books::Book::Revenue, c);
        });
        // Locations where one holds several warehouses (else the warehouses say it all): an
        // inner ring of the same pie.
        const bool locations = f.locations.size() > 1 && f.locations.size() < f.warehouses.size();
        pie(warehouses_, locations ? BookTexts::theoKhoDiaDiem() : BookTexts::theoKho(), f.warehouses, [this, p, warehouses = f.warehouses](qsizetype i) {
            Books::Choice c;
            c.period = p;
            c.warehouse = warehouses.value(i).name;
            c.warehouseId = int(warehouses.value(i).id);
            c.everyLine = true;
            showBook(Books::Book::Revenue, c);
        });
        if (locations) {
            // A location's revenue is that of its warehouses: the revenue book of them all.
            static_cast<QPieSeries*>(warehouses_->chart()->series().first())->setHoleSize(0.5);
            ring(warehouses_, f.locations, 0, 0.5, [this, p](qsizetype) { showBook(Books::Book::Revenue, p); });
        }

        // The best sellers, the first at the top.
        const QList<Overview::Share>& top = f.top;
        QChart* t = emptied(top_, BookTexts::banChay());
        auto* bars = new QHorizontalBarSeries;
        auto* set = new QBarSet(BookTexts::doanhThu());
        QStringList products;
        for (qsizetype i = top.size() - 1; i >= 0; --i) {
            *set << millions(top[i].revenue);
            products << shortName(top[i].name);
        }
        bars->append(set);
        // A product's bar opens its goods book; a service's, or a line without a product, the
        // revenue book.
        connect(set, &QBarSet::clicked, this, [this, top](int index) {
            const Overview::Share& s = top.value(top.size() - 1 - index);
            if (s.goods)
                showGoods(s.id);
            else
                showBook(Books::Book::Revenue, period());
        });
        t->addSeries(bars);
        QBarCategoryAxis* names2 = barAxes(t, bars, products, Qt::AlignLeft);
        QFont small = names2->labelsFont();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        names2->setLabelsFont(small);
        names2->setTruncateLabels(false);  // a name cut to "…" says nothing
        t->legend()->setVisible(false);

        // A partner's name opens its debt report for the period.
        auto list = [day](const QString& caption, const Overview::Debts& debts, const QString& scheme) {
            const QList<Overview::Share>& rows = debts.largest;
            QString html = QStringLiteral("<p><b>%1</b></p><table width='100%'>").arg(caption.toHtmlEscaped());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const QDate since = debts.since.value(i);
                html += QStringLiteral("<tr><td><a href='%4:%5'>%1</a></td><td align='right'>%2</td><td align='right'>%3</td></tr>")
                            .arg(rows[i].name.toHtmlEscaped(), fmt::amount(rows[i].revenue),
                                 since.isValid() ? BookTexts::noTu().arg(fmt::date(since)).arg(since.daysTo(day)) : QString(), scheme)
                            .arg(debts.ids.value(i));
            }
            if (rows.isEmpty())
                html += QStringLiteral("<tr><td>%1</td></tr>").arg(BookTexts::khongCo());
            return html + QStringLiteral("</table>");
        };
        // Goods running out: below zero in red.
        QString low = QStringLiteral("<p><b>%1</b></p><table width='100%'>").arg(BookTexts::sapHetHang().toHtmlEscaped());
        for (const Overview::Running& r : f.low)
            low += QStringLiteral("<tr><td><a href='sp:%5'%1>%2</a></td><td align='right'%1>%3</td><td align='right'>%4</td></tr>")
                       .arg(r.stock < 0 ? QStringLiteral(" style='color:#c62828'") : QString(), r.name.toHtmlEscaped(), fmt::number(r.stock),
                            BookTexts::banThang().arg(fmt::number(r.monthlySales, 1)))
                       .arg(r.product);
        low += QStringLiteral("</table>");
        debts_->setHtml(low + list(BookTexts::congNoLonNhat(), owed, QStringLiteral("kh")) +
                        list(BookTexts::noNccLonNhat(), owing, QStringLiteral("ncc")));
    }
}

bool TfrmTongQuan::exportTo(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return page().save(path, "PNG");
    QPdfWriter pdf(path);
    pdf.setTitle(title_->text());
    return paintOn(pdf, pdf.resolution());
}

void TfrmTongQuan::print()
{
    // Printing to a printer goes through CUPS, which the package only recommends.
    if (QPrinterInfo::availablePrinters().isEmpty())
        prompt_.info(ReportTexts::chuaCoMayIn());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title_->text());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paintOn(printer, printer.resolution()))
        prompt_.error(ReportTexts::khongInDuoc());
}

QImage TfrmTongQuan::page()
{
    // The window as it shows, without its controls, at twice the screen's size: the charts'
    // legends drawn straight onto a PDF painter lose their entries.
    QList<QWidget*> controls;
    for (const char* name : {"cboKy", "spnNam", "btLamMoi", "btXuat", "btIn", "lblKy", "lblNam"})
        if (auto* w = findChild<QWidget*>(QLatin1String(name)); w && w->isVisible())
            controls << w;
    for (QWidget* w : controls)
        w->setVisible(false);
    QImage picture(size() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.scale(2, 2);
        render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    for (QWidget* w : controls)
        w->setVisible(true);
    return picture;
}

bool TfrmTongQuan::paintOn(QPagedPaintDevice& device, int resolution)
{
    // One landscape A4 page "Tổng quan kinh doanh" with its period.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Landscape);
    device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QImage picture = page();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect area = device.pageLayout().paintRectPixels(resolution);
    painter.drawImage(QRect(QPoint(0, 0), picture.size().scaled(area.size(), Qt::KeepAspectRatio)), picture);
    return painter.end();
}
