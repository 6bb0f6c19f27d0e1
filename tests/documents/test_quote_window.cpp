// The quotation window: a quotation end to end, printed; nothing left behind by a visit
// without lines; the customer's history.
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmAddItemTo.h"
#include "TfrmPreview.h"
#include "TfrmQuote.h"
#include "UiDocumentList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

class TestQuoteWindow : public QObject {
    Q_OBJECT

private slots:
    void quotationEndToEnd()
    {
        qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
        TestDb db;
        Tdata& data = db.data();
        data.exec(QStringLiteral("insert into TblCustomer (CustomerName, Address, Phone, Active) values ('Chị Lan', 'Chợ Bến Ngự', '0905', 1)"));
        data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName, ProductCost, RetailPrice) values "
                                 "('G1', 'Gạo ST25', 'Bao', 250000, 300000)"));
        ScriptedPrompt prompt;
        TfrmQuote w(data, prompt);
        w.show();  // a new quotation at once
        QCOMPARE(w.eQuoteNo()->text(), QStringLiteral("EST-%1").arg(QDate::currentDate().year()) + QStringLiteral("00001"));
        w.hide();  // left without lines: nothing stays
        QCOMPARE(data.scalar(QStringLiteral("select count(*) from TblQuote")).toInt(), 0);

        w.show();
        w.CboCustomer()->setCurrentIndex(w.CboCustomer()->findText(QStringLiteral("Chị Lan")));
        QCOMPARE(w.MAddress()->toPlainText(), QStringLiteral("Chợ Bến Ngự\n0905"));
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<TfrmAddItemTo*>(QApplication::activeModalWidget());
            QVERIFY(p);
            QVERIFY(!p->eSLNhapKho()->isVisibleTo(p));
            p->eqty()->setText(QStringLiteral("2"));
            p->AddItemClick();
            p->reject();
        });
        w.btAddItemClick();
        QCOMPARE(w.eAmountTotal()->text(), QStringLiteral("600.000"));
        w.lines()->item(0, 2)->setText(QStringLiteral("3"));
        QCOMPARE(w.lines()->item(0, 4)->text(), QStringLiteral("900.000"));
        QCOMPARE(w.dbeBangChu()->text(), QStringLiteral("Chín trăm nghìn đồng"));
        w.dbeNguoiKy()->setText(QStringLiteral("Nguyễn Văn An"));
        w.btSaveClick();
        QVERIFY(prompt.errors.isEmpty());
        prompt.clear();
        QVERIFY(!w.btSave()->isEnabled());
        const QSqlRecord r = QuoteDocument(data).header(w.quoteId());
        QCOMPARE(r.value(QStringLiteral("TotalAmount")).toDouble(), 900000.0);
        QCOMPARE(r.value(QStringLiteral("TenNVBG")).toString(), QStringLiteral("Nguyễn Văn An"));

        const QString pdf = QDir::temp().filePath(QStringLiteral("kavora-baogia-test.pdf"));
        QFile::remove(pdf);
        QTimer::singleShot(0, [&] {
            if (auto* p = qobject_cast<TfrmPreview*>(QApplication::activeModalWidget())) {
                QVERIFY(p->report().plainText().contains(QStringLiteral("BÁO GIÁ")));
                QVERIFY(p->exportTo(pdf));
                p->accept();
            }
        });
        w.btprintClick();
        QVERIFY(QFileInfo(pdf).size() > 1000);

        // The history during a new, empty quotation drops it and lists the saved one.
        const int saved = w.quoteId();
        w.btAddClick();
        w.CboCustomer()->setEditText(QStringLiteral("Chị Lan"));
        QTimer::singleShot(0, [&] {
            TfrmQuoteList* list = w.quoteList();
            QCOMPARE(list->model()->rowCount(), 1);
            list->btSelectClick();
        });
        w.btCustomerTransClick();
        QCOMPARE(w.quoteId(), saved);
        QCOMPARE(data.scalar(QStringLiteral("select count(*) from TblQuote")).toInt(), 1);

        // Deleting asks first, then starts a new quotation.
        prompt.answers = {true};
        w.btDelClick();
        QCOMPARE(prompt.titles, QStringList{QStringLiteral("Confirmation!")});
        QVERIFY(w.quoteId() != saved);
        QCOMPARE(data.scalar(QStringLiteral("select count(*) from TblQuote")).toInt(), 1);  // the new one
    }
};

QTEST_MAIN(TestQuoteWindow)
#include "test_quote_window.moc"
