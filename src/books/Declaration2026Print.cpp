/*
 * Fills the declaration and appendix report templates from Declaration2026. For a year,
 * fillDeclaration loads 02/CNKD and sets its single figures. For any other period it loads
 * 01/CNKD, adds section A and section D as datasets, and sets the totals. fillAppendix always
 * lists the accounts, and for a period starting 1 January 2026 it appends the held stock and
 * equipment.
 */
#include "Declaration2026Print.h"

#include "BookTexts.h"
#include "Books.h"
#include "Declaration2026.h"
#include "Formats.h"
#include "Report.h"
#include "Tdata.h"

namespace declaration2026 {

namespace {

// The fields of each row of section A. CT11 to CT15 carry a row's revenue, VAT, PIT revenue,
// deduction and PIT, in the order sectionA fills them.
const QStringList sectionAColumns{QStringLiteral("STT"),  QStringLiteral("Ten"),  QStringLiteral("Ma"),   QStringLiteral("CT11"), QStringLiteral("CT12"),
                                  QStringLiteral("CT13"), QStringLiteral("CT14"), QStringLiteral("CT15"), QStringLiteral("Dong")};

// Part I of section A as the form lists it: the part's heading, each location's line, its
// groups "1.1", "1.2"…; then the headings of parts II and III, which this program has no
// sales for. "Dong" is 1 on the rows with figures, so a heading prints no zeros.
rpt::Dataset sectionA(const Figures2026& f)
{
    rpt::Dataset ds{QStringLiteral("frxA"), sectionAColumns, {}};
    // Heading rows carry zeros and Dong 0, so the template can hide their figures.
    auto heading = [&](const QString& stt, const QString& text) { ds.rows << QVariantList{stt, text, QString(), 0, 0, 0, 0, 0, 0}; };
    heading(QStringLiteral("I"), BookTexts::phanCoDinh());
    // n numbers the locations and k their groups; k restarts at each new location, giving "1.1",
    // "1.2", "2.1"…
    int n = 0, k = 0;
    int location = -1;
    // A new location is detected by a change of id, so each location's rows must be consecutive,
    // as compute produces them.
    for (const Row2026& r : f.rows) {
        if (r.location.id != location) {
            location = r.location.id;
            ++n;
            k = 0;
            QStringList address{r.location.address, r.location.ward, r.location.province};
            // Blank address parts are dropped so the join leaves no empty pieces between commas.
            address.removeAll(QString());
            const QString named = r.location.code.isEmpty() ? r.location.name : r.location.code + QStringLiteral(" - ") + r.location.name;
            heading(QString::number(n), (r.location.headOffice ? BookTexts::truSoKinhDoanh() : BookTexts::diaDiemKinhDoanh())
                                            .arg(named, address.join(QStringLiteral(", "))));
        }
        // The group's name is looked up by line − 1; an index out of range gives an empty string.
        ds.rows << QVariantList{QStringLiteral("%1.%2").arg(n).arg(++k), Books::businessLines().value(r.line - 1), QString(),
                                r.revenue.toVariant(), r.vat.toVariant(), r.pitRevenue.toVariant(), r.deducted.toVariant(), r.pit.toVariant(), 1};
    }
    heading(QStringLiteral("II"), BookTexts::phanTmdt());
    heading(QStringLiteral("III"), BookTexts::phanLanPhatSinh());
    return ds;
}

rpt::Dataset paymentRows(const QList<Payment2026>& payments)
{
    rpt::Dataset ds{QStringLiteral("frxD"),
                    {QStringLiteral("MaDiaDiem"), QStringLiteral("NoiDung"), QStringLiteral("SoTien"), QStringLiteral("Chuong"), QStringLiteral("TieuMuc"),
                     QStringLiteral("DiaBan"), QStringLiteral("CoQuan"), QStringLiteral("HanNop")},
                    {}};
    for (const Payment2026& p : payments) {
        auto pair = [](const QString& code, const QString& name) {
            // Joins a code and a name as "code - name", or gives whichever one is not empty.
            return code.isEmpty() ? name : name.isEmpty() ? code : code + QStringLiteral(" - ") + name;
        };
        ds.rows << QVariantList{p.locationCode, p.content, p.amount.toVariant(), p.chapter, p.subItem, pair(p.wardCode, p.ward),
                                pair(p.officeCode, p.office), fmt::date(p.due)};
    }
    return ds;
}

QString box(bool checked) { return checked ? BookTexts::checkedBox() : BookTexts::emptyBox(); }

void setPeriod(rpt::Report& r, const Period& p)
{
    // A month fills the month box and a quarter the quarter box; the other box gets dotted blanks.
    r.setVariable(QStringLiteral("KY01A"), p.isMonth() ? BookTexts::thangNam().arg(p.monthNumber()).arg(p.yearNumber()) : BookTexts::thangNam().arg(QStringLiteral("..."), QStringLiteral(".....")));
    r.setVariable(QStringLiteral("KY01B"), p.isQuarter() ? BookTexts::quyNam().arg(p.quarterNumber()).arg(p.yearNumber()) : BookTexts::quyNam().arg(QStringLiteral("..."), QStringLiteral(".....")));
    r.setVariable(QStringLiteral("KYNAM"), QString::number(p.yearNumber()));
}

void setMoney(rpt::Report& r, const char* name, Money m) { r.setVariable(QLatin1String(name), m.toString()); }

}  // namespace

void fillDeclaration(Tdata& data, rpt::Report& r, const Period& period)
{
    Declaration2026 declaration(data);
    setPeriod(r, period);
    // A year uses the yearly settlement form and returns before anything of 01/CNKD is set; yearly
    // refuses a household taxed on revenue.
    if (period.isYear()) {
        const Yearly2026 y = declaration.yearly(period.yearNumber());
        r.loadTemplate(QStringLiteral("ToKhai_02CNKD.krp"));
        for (const auto& [name, value] : {std::pair{"CT11", y.revenue}, std::pair{"CT12", y.costs}, std::pair{"CT12A", y.costOfGoods},
                                          std::pair{"CT12B", y.expenses}, std::pair{"CT13", y.income}, std::pair{"CT15", y.pit},
                                          std::pair{"CT16", y.withheld}, std::pair{"CT17", y.due}, std::pair{"CT18", y.overpaid}})
            setMoney(r, name, value);
        r.setVariable(QStringLiteral("CT14"), fmt::number(y.rate) + QStringLiteral("%"));
        // The deadline is printed only when something is still due.
        r.setVariable(QStringLiteral("HANNOP"), y.due.isZero() ? QString() : fmt::date(y.payBy));
        return;
    }
    // compute throws Refusal for a period the 2026 forms do not cover, before any template is
    // loaded.
    const Figures2026 f = declaration.compute(period);
    r.loadTemplate(QStringLiteral("ToKhai_01CNKD_TT18.krp"));
    r.addDataset(sectionA(f));
    r.addDataset(paymentRows(declaration.payments(f)));
    // Exactly one of the two PIT boxes is ticked.
    r.setVariable(QStringLiteral("TNCN_DT"), box(f.pitOnRevenue));
    r.setVariable(QStringLiteral("TNCN_TN"), box(!f.pitOnRevenue));
    // TONGNOP, the total to pay, is the VAT due plus the PIT due.
    for (const auto& [name, value] : {std::pair{"T11", f.revenue}, std::pair{"T12", f.vat}, std::pair{"T13", f.pitRevenue}, std::pair{"T14", f.deducted},
                                      std::pair{"T15", f.pit}, std::pair{"M12", f.vatExempt}, std::pair{"M15", f.pitExempt}, std::pair{"C12", f.vatDue},
                                      std::pair{"C15", f.pitDue}, std::pair{"TRUTIEP", f.carried}, std::pair{"TONGNOP", f.vatDue + f.pitDue}})
        setMoney(r, name, value);
}

void fillAppendix(Tdata& data, rpt::Report& r, const Period& period)
{
    Declaration2026 declaration(data);
    setPeriod(r, period);
    r.loadTemplate(QStringLiteral("PhuLuc_01BK_STK.krp"));
    rpt::Dataset accounts{QStringLiteral("frxSTK"),
                          {QStringLiteral("TenDiaDiem"), QStringLiteral("MaDiaDiem"), QStringLiteral("SoTK"), QStringLiteral("ChuTK"), QStringLiteral("NoiMo"),
                           QStringLiteral("TrangThai")},
                          {}};
    for (const AccountLine2026& a : declaration.accounts())
        accounts.rows << QVariantList{a.location, a.locationCode, a.number, a.holder, a.bank, a.state};
    r.addDataset(std::move(accounts));
    // The stock and equipment held at the change go with the first declaration of 2026.
    if (period.first() != QDate(2026, 1, 1))
        return;
    // The held list is appended after the accounts template, so both print in one report.
    r.appendTemplate(QStringLiteral("PhuLuc_01BK_HTK.krp"));
    const Held2026 h = declaration.held();
    const QStringList columns{QStringLiteral("Ten"), QStringLiteral("Dvt"), QStringLiteral("SoLuong"), QStringLiteral("GiaTri")};
    rpt::Dataset goods{QStringLiteral("frxHang"), columns, {}}, equipment{QStringLiteral("frxMay"), columns, {}};
    for (const HeldLine2026& l : h.goods)
        goods.rows << QVariantList{l.name, l.unit, l.quantity, l.value.toVariant()};
    for (const HeldLine2026& l : h.equipment)
        equipment.rows << QVariantList{l.name, l.unit, l.quantity, l.value.toVariant()};
    r.addDataset(std::move(goods));
    r.addDataset(std::move(equipment));
    // Precision 15 keeps fractional quantities that the default six significant digits would
    // round.
    r.setVariable(QStringLiteral("SL_HANG"), QString::number(h.goodsQuantity, 'g', 15));  // printed in the rows' format
    setMoney(r, "GT_HANG", h.goodsValue);
    r.setVariable(QStringLiteral("SL_MAY"), QString::number(h.equipmentQuantity, 'g', 15));  // printed in the rows' format
    setMoney(r, "GT_MAY", h.equipmentValue);
    r.setVariable(QStringLiteral("SL_TONG"), QString::number(h.goodsQuantity + h.equipmentQuantity, 'g', 15));  // printed in the rows' format
    setMoney(r, "GT_TONG", h.goodsValue + h.equipmentValue);
}

}  // namespace declaration2026
