#pragma once
// The quarter's declaration 01/CNKD and its appendix as the XML file that the tax
// authority's HTKK software imports.
#include "Period.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>

class Tdata;

class DeclarationXml {
public:
    static constexpr const char* nameSpace = "http://kekhaithue.gdt.gov.vn/TKhaiThue";

    // The general information only the file needs: the settings columns in screen order
    // and their labels.
    struct Parameter {
        const char* field;
        QString label;
    };
    static const std::array<Parameter, 16>& parameters();

    explicit DeclarationXml(Tdata& data) : data_(data) {}

    // "BCT_" q "_" Y ".XML" (the quarter of a month); the yearly 02/CNKD "QTT_02CNKD_" Y ".XML".
    static QString fileName(const Period& period);
    // The period a choice declares: its quarter; a year from 2026 stays the year (02/CNKD).
    static Period declared(const Period& period);
    // Computes the quarter's declaration, appendix and costs, then builds the document: 473 of
    // Circular 40/2021 before 2026, 1240 of Circular 18/2026 from 2026. Refusal for a whole year
    // before 2026, which has no quarter to declare; a year from 2026 is 02/CNKD (1244) for a
    // household taxed on income, a Refusal for one taxed on revenue.
    QByteArray build(const Period& period, const QDate& today = QDate::currentDate());
    // Writes a built document into the folder (replacing a file of the same name);
    // returns its path. DataError when it cannot be written.
    static QString save(const QByteArray& document, const Period& period, const QString& folder);
    // Refusal naming what the tax authority's software cannot take the file without:
    // the tax code, the taxpayer's name, the business address.
    void checkRequired();
    // DataError when the folder is missing or cannot be written.
    static void checkFolder(const QString& folder);
    QString write(const Period& period, const QString& folder, const QDate& today = QDate::currentDate())
    {
        checkRequired();
        checkFolder(folder);  // before the figures are computed
        return save(build(period, today), period, folder);
    }

private:
    Tdata& data_;
};
