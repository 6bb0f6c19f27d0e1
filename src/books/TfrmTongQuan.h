#pragma once
// "Tổng quan": the business at a glance for a period the user picks (this month unless
// chosen): what was sold by month against the year before, by business line and warehouse,
// the best-selling products, the gross profit, what is owed both ways and the money on hand.
// The figures are the books' (Overview); this window only lays them out.
#include "Books.h"
#include "Overview.h"
#include "Period.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace rpt {
class Report;
}

class Prompt;
class QChartView;
class QPagedPaintDevice;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QTextBrowser;
class Tdata;

class TfrmTongQuan : public QWidget {
    Q_OBJECT
public:
    TfrmTongQuan(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    Period period() const;
    void setPeriod(const Period& p);
    // Reads the figures again (the documents may have changed since), away from the window;
    // they are drawn when they are all read.
    void refresh();
    // True while figures are being read.
    bool busy() const;
    // The figures on show, as read by the last refresh.
    QString cardText(const QString& name) const;
    // The page "Tổng quan kinh doanh" with its period, as a PDF or a picture by the extension.
    bool exportTo(const QString& path);
    // The same page on a printer the user chooses.
    void print();
    // A card's book for the period on show, in the print preview (what a click on it does).
    void openBook(const QString& card);
    // How a book is shown; tests replace the preview.
    std::function<void(rpt::Report&)> preview;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Tdata& data_;
    Prompt& prompt_;
    QComboBox* cboKy_;
    QSpinBox* spnNam_;
    QLabel* title_;
    QGridLayout* cards_;
    QChartView *months_, *lines_, *warehouses_, *top_;
    QTextBrowser* debts_;
    QLabel* busy_;
    QLabel* undeclared_;
    int runs_ = 0, drawn_ = 0;  // the last reading asked for, the last drawn

    void draw(const Overview::Figures& f);
    void showBook(Books::Book book, const Period& p, int partnerId = 0);
    void showBook(Books::Book book, const Books::Choice& choice);
    void showGoods(qlonglong product);
    QImage page();
    bool paintOn(QPagedPaintDevice& device, int resolution);

    void fillChoices();
    void setCard(int index, const QString& name, const QString& caption, const QString& value, const QString& note = {});
};
