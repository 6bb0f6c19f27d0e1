#pragma once
// Writing a laid-out report to a file: one exporter per format behind one interface. Every
// file is whole or absent (written aside, checked, then put in its place).
#include "Paginator.h"
#include "RenderedReport.h"

namespace rpt {

class Exporter {
public:
    virtual ~Exporter() = default;
    // The files written (several pictures for several pages). DataError when the file cannot
    // be written; Cancelled when `progress` says stop, and then no file is left.
    virtual QStringList write(Paginator& pages, const QString& path, const RenderedReport::Progress& progress) const = 0;
    // The exporter of a file's extension (.pdf .png .jpg/.jpeg .csv .xlsx .odt), or none.
    static const Exporter* forFile(const QString& path);
    static QStringList kinds();  // "pdf", "png", …
};

// By the file's extension, through its Exporter. Returns the files written. DataError on
// failure, Refusal for an extension no exporter writes. The pages already cut (the
// preview's) are used when given.
QStringList exportTo(const RenderedReport& report, const QString& path, const RenderedReport::Progress& progress = {},
                     Paginator* pages = nullptr);

// The pages as painted, a vector PDF.
class PdfExporter : public Exporter {
public:
    QStringList write(Paginator& pages, const QString& path, const RenderedReport::Progress& progress) const override;
};

// A picture per page ("name-2.png" … when there are several).
class ImageExporter : public Exporter {
public:
    ImageExporter(const char* format, double dpi) : format_(format), dpi_(dpi) {}
    QStringList write(Paginator& pages, const QString& path, const RenderedReport::Progress& progress) const override;

private:
    const char* format_;
    double dpi_;
};

// A number and a text as a field of our CSV files: no thousands separators and "," before
// decimals; quoted when it holds ";", a quote or a line break.
QString csvNumber(double v);
QString csvField(QString s);

// The tables' rows with their captions, ";" between fields, UTF-8 with its mark.
class CsvExporter : public Exporter {
public:
    QStringList write(Paginator& pages, const QString& path, const RenderedReport::Progress& progress) const override;
};

// A sheet whose amounts are numbers and dates dates, printed as the form's paper.
class XlsxExporter : public Exporter {
public:
    QStringList write(Paginator& pages, const QString& path, const RenderedReport::Progress& progress) const override;

private:
    bool writeSheet(const RenderedReport& report, const QString& path) const;
};

// The whole report as one text document on the form's page.
class OdtExporter : public Exporter {
public:
    QStringList write(Paginator& pages, const QString& path, const RenderedReport::Progress& progress) const override;
};

}  // namespace rpt
