#pragma once
// The print preview: page through, zoom, print with the system dialog, export.
#include "Paginator.h"
#include "RenderedReport.h"
#include "Report.h"

#include <QDialog>
#include <functional>
#include <memory>

class Prompt;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

class TfrmPreview : public QDialog {
    Q_OBJECT
public:
    TfrmPreview(std::unique_ptr<rpt::RenderedReport> report, Prompt& prompt, QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // Renders the report and shows the preview modally; a fault of the template or
    // the data is shown instead, and no preview opens.
    static void preview(const rpt::Report& report, Prompt& prompt, QWidget* parent);

    const rpt::RenderedReport& report() const { return *report_; }
    rpt::Paginator& pages() { return *pages_; }
    int page() const { return page_; }
    void setPage(int page);
    void setZoom(double zoom);  // 1.0 = real size; 0 = whole page, -1 = page width
    QLabel* pageView() const { return view_; }
    QLabel* pageLabel() const { return pageLabel_; }
    // Writes the report to a file of the kind its extension names, showing progress.
    bool exportTo(const QString& path);
    void print();
    // Asks where an export goes (caption, suggested path, filter); tests answer it themselves.
    std::function<QString(const QString&, const QString&, const QString&)> fileChooser_;
    void chooseExport(const QString& kind);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void showPage();
    void showPageLabel();
    double effectiveZoom() const;

    std::unique_ptr<rpt::RenderedReport> report_;
    std::unique_ptr<rpt::Paginator> pages_;  // the pages as far as they are cut, shared with the exports
    Prompt& prompt_;
    int page_ = 0;
    double zoom_ = -1;
    QScrollArea* scroll_;
    QLabel* view_;
    QLabel* pageLabel_;
    QComboBox* zoomBox_;
    QPushButton *first_, *prev_, *next_, *last_;
};
