#pragma once
// Fills a template with datasets and variables and lays it out in pages. Datasets are
// registered under the names the templates use ("frxDB", "frxDB_Settings", ...);
// variables are answered by name without regard to case.
#include "ReportTemplate.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

class Query;
class Tdata;

namespace rpt {

class RenderedReport;

struct Dataset {
    QString name;
    QStringList columns;
    QList<QVariantList> rows;
    int column(const QString& field) const;  // -1 when there is none; ignores case
    // The rows a statement answers, from where it stands; only the columns named in `keep` (any
    // letter case) when it names any.
    static Dataset of(const QString& name, Query& query, const QStringList& keep = {});
};

class Report {
public:
    using VariableCallback = std::function<std::optional<QString>(const QString& name)>;

    // Reports/ beside the program.
    static QString reportsDir();
    // Loads Reports/<name>; throws Refusal for a missing or broken file.
    void loadTemplate(const QString& name);
    void loadFromFile(const QString& path);
    // Adds the body of Reports/<name> after this one's: a form printed with its appendix.
    void appendTemplate(const QString& name);
    void setTemplate(Template t) { template_ = std::move(t); }
    const Template& templ() const { return template_; }

    // One table of the template printed once per section, each under its heading and with its
    // own rows and total: the table over `dataset` is repeated with the sections' datasets
    // (named dataset + "_" + n), a heading band before each. No section: the table stays.
    struct Section {
        QString heading;  // HTML
        Dataset rows;
    };
    void repeatTable(const QString& dataset, QList<Section> sections);

    void addDataset(const QString& name, Query& query);
    void addDataset(Dataset ds);
    // "frxDB_Settings": the business header from the settings row.
    void addSettings(Tdata& data);
    const Dataset* dataset(const QString& name) const;

    // The name an export is offered under, without extension: what is printed and of which
    // document or period ("PhieuNhap_NKH-202500196", "SoDoanhThu_Quy2_2025"). Characters a
    // file name cannot hold become "-". Without one, the template's name.
    void setFileTitle(const QString& title);
    QString fileTitle() const;
    // The name the user knows it by ("Sổ doanh thu quý 2/2025", "Phiếu nhập kho NKH-202500196"):
    // the preview's title, the PDF's title, the spreadsheet's sheet. Without one, the file title.
    void setTitle(const QString& title) { title_ = title.trimmed(); }
    QString title() const { return title_.isEmpty() ? fileTitle() : title_; }

    // Called with how ("in" for printed, else the exported file's kind) once the report has
    // been printed or exported: a declaration is then made.
    void setDelivered(std::function<void(const QString& how)> delivered) { delivered_ = std::move(delivered); }

    void setVariable(const QString& name, const QString& value);
    void setVariableCallback(VariableCallback cb) { callback_ = std::move(cb); }
    std::optional<QString> variable(const QString& name) const;

    // Throws Refusal naming the template line of an expression it cannot answer.
    std::unique_ptr<RenderedReport> render() const;

private:
    Template template_;
    QList<Dataset> datasets_;
    QHash<QString, QString> variables_;
    VariableCallback callback_;
    QString fileTitle_;
    QString title_;
    std::function<void(const QString&)> delivered_;
};

}  // namespace rpt
