// The catalogue windows' wiring: add, edit, save, cancel, duplicate names and the
// refusals of deletes, with the system's messages.
#include "Fixtures.h"
#include "Products.h"
#include "ScriptedPrompt.h"
#include "TestDb.h"
#include "TfrmCustomer.h"
#include "TfrmNewProduct.h"
#include "TfrmProduct.h"
#include "TfrmSupplier.h"
#include "UiCatalogueEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {
// The table name is concatenated rather than bound, since an SQL parameter cannot stand for a
// table name.
int count(Tdata& data, const QString& table)
{
    return data.scalar(QStringLiteral("select count(*) from ") + table).toInt();
}

// Fills a field only when its editor is a QLineEdit; combo boxes are skipped, so the tests set
// those through their own calls.
void type(UiFieldSet* f, const QString& column, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(f->editor(column)))
        e->setText(text);
}

// Runs `act` on the next modal dialog of type T that opens, then closes it.
template <typename T>
void onNextDialog(std::function<void(T*)> act)
{
    // The zero-delay timer fires on a later event-loop turn, so it must be armed before the call
    // that opens the dialog modally. If the active modal widget is not a T, act is skipped.
    QTimer::singleShot(0, [act] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(d);
    });
}
}  // namespace

// QTEST_MAIN runs each private slot as a test function, and a slot with a _data twin runs once for
// each row of that table.
class TestCatalogueWindows : public QObject {
    Q_OBJECT

private slots:
    // The small editors share one pattern: a table of their names and messages.
    void listEditors_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("duplicate");  // empty: no duplicate check
        // saved is the information message expected after a save, or empty when the editor shows
        // none.
        QTest::addColumn<QString>("saved");
        // Rows with an empty duplicate column skip the duplicate assertions, so nothing is claimed
        // about those editors there.
        QTest::newRow("level-1 groups") << "frmAddCategory" << "TblCategory" << "CategoryName" << "Tên nhóm này đã có !" << "";
        QTest::newRow("units") << "frmAddUnit" << "TblUnit" << "UnitName" << "" << "";
        QTest::newRow("customer groups") << "frmAddCustomerGroup" << "TblCustomerGroup" << "GroupName" << "Tên nhóm này đã có !" << "";
        QTest::newRow("warehouses") << "frmDMKho" << "TblDMKho" << "TenKho" << "" << "";
        QTest::newRow("bank accounts") << "frmDMTKNganHang" << "TblTKNganHang" << "SoTK" << "" << "Đã lưu xong";
        QTest::newRow("employees") << "frmAddEmployee" << "TblEmployee" << "EmployeeName" << "" << "";
    }

    void listEditors()
    {
        QFETCH(QString, editor);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, duplicate);
        QFETCH(QString, saved);
        TestDb db;
        ScriptedPrompt prompt;
        using Make = UiCatalogueEditor* (*)(Tdata&, Prompt&, QWidget*);
        // QHash::value returns a null pointer for an unknown key, so each name in listEditors_data
        // must be one of these keys.
        const QHash<QString, Make> makers{{"frmAddCategory", editors::frmAddCategory},
                                          {"frmAddUnit", editors::frmAddUnit},
                                          {"frmAddCustomerGroup", editors::frmAddCustomerGroup},
                                          {"frmDMKho", editors::frmDMKho},
                                          {"frmDMTKNganHang", editors::frmDMTKNganHang},
                                          {"frmAddEmployee", editors::frmAddEmployee}};
        std::unique_ptr<UiCatalogueEditor> w(makers.value(editor)(db.data(), prompt, nullptr));
        w->show();
        // Counting first makes the later checks relative, so rows already in a fresh database do
        // not matter.
        const int before = count(db.data(), table);

        // Add and save.
        w->btThemMoiClick();
        // Adding a row switches the editor into editing and enables the field's editor for input.
        QVERIFY(w->editing());
        QVERIFY(w->fields()->editor(column)->isEnabled());
        type(w->fields(), column, QStringLiteral("Mục Thứ Nhất"));
        w->btLuuClick();
        QVERIFY(!w->editing());
        QCOMPARE(count(db.data(), table), before + 1);
        // ScriptedPrompt records every information message; only the bank-account editor is
        // expected to report a save.
        QCOMPARE(prompt.infos, saved.isEmpty() ? QStringList{} : QStringList{saved});
        if (table == QLatin1String("TblEmployee"))  // a new employee is working unless unticked
            QCOMPARE(db.data().scalar(QStringLiteral("select ConHoatDong from TblEmployee order by EmployeeID desc limit 1")).toInt(), 1);

        // A second one with the same name in other letters.
        prompt.clear();
        w->btThemMoiClick();
        type(w->fields(), column, QStringLiteral("MỤC THỨ NHẤT"));
        w->btLuuClick();
        // An editor with a name check refuses the uppercase twin, stays in editing so the name can
        // be corrected, and writes nothing.
        if (!duplicate.isEmpty()) {
            QCOMPARE(prompt.errors, QStringList{duplicate});
            QVERIFY(w->editing());  // the entry stays for correction
            QCOMPARE(count(db.data(), table), before + 1);
        }
        // btBoQuaClick ends any entry still open, whatever the outcome above, before the edit
        // steps begin.
        if (w->editing())
            w->btBoQuaClick();

        // Cancel an edit: nothing changes.
        const int id = w->currentId();
        w->btSuaClick();
        type(w->fields(), column, QStringLiteral("Đổi rồi bỏ"));
        w->btBoQuaClick();
        QVERIFY(!w->editing());
        const QString key = db.data().scalar(QStringLiteral("select name from pragma_table_info(:T) where pk = 1"), {table}).toString();
        // The cancelled text must not appear anywhere in the column.
        QVERIFY(db.data().scalar(QStringLiteral("select count(*) from %1 where %2 = 'Đổi rồi bỏ'").arg(table, column)).toInt() == 0);

        // Edit and save.
        w->btSuaClick();
        type(w->fields(), column, QStringLiteral("Mục đã sửa"));
        w->btLuuClick();
        // The edit must land on the row that was current before the cancel, found through its key.
        QCOMPARE(db.data().scalar(QStringLiteral("select %1 from %2 where %3 = :I").arg(column, table, key), {id}).toString(),
                 QStringLiteral("Mục đã sửa"));

        // Esc or "Đóng" with typing asks "Lưu thay đổi?": Hủy stays in the entry, Không
        // drops it, Có saves it; an untouched entry closes without a question.
        const auto typedRows = [&] {
            return db.data().scalar(QStringLiteral("select count(*) from %1 where %2 = 'Mục gõ dở'").arg(table, column)).toInt();
        };
        prompt.clear();
        w->btSuaClick();
        type(w->fields(), column, QStringLiteral("Mục gõ dở"));
        // Choices are handed out in order: the first Escape gets Cancel and stays in the entry,
        // then btDongClick gets No and closes without writing.
        prompt.choices = {Prompt::Answer::Cancel, Prompt::Answer::No};
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(w->isVisible() && w->editing());
        w->btDongClick();
        QVERIFY(!w->isVisible());
        QCOMPARE(typedRows(), 0);
        w->show();
        w->btSuaClick();
        type(w->fields(), column, QStringLiteral("Mục gõ dở"));
        // This round answers Yes, so Escape saves the typed text and closes the window.
        prompt.choices = {Prompt::Answer::Yes};
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(typedRows(), 1);
        // Three questions in all, one for each of the Cancel, No and Yes answers.
        QCOMPARE(prompt.questions, QStringList(3, QStringLiteral("Lưu thay đổi?")));
        w->show();
        w->btSuaClick();
        // An edit with nothing typed closes on Escape without asking, so the count stays at three.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(prompt.questions.size(), 3);
        w->show();

        // Delete needs a Yes.
        prompt.clear();
        const int rows = count(db.data(), table);
        // answers feeds the yes/no questions; false refuses the delete, which must leave the row
        // count unchanged after exactly one question.
        prompt.answers = {false};
        w->btXoaClick();
        QCOMPARE(count(db.data(), table), rows);
        QCOMPARE(prompt.questions.size(), 1);
    }

    // The employee list finds a name typed without diacritics or in other letter case.
    void employeeSearch()
    {
        TestDb db;
        // Two of the three names contain Đức, so the search "duc", typed without accents, must
        // match two rows.
        for (const char* name : {"Nguyễn Văn Đức", "Trần Thị Hoa", "Lê Đức Anh"})
            db.data().exec(QStringLiteral("insert into TblEmployee (EmployeeName, ConHoatDong) values (:N, 1)"), {QString::fromUtf8(name)});
        ScriptedPrompt prompt;
        std::unique_ptr<UiCatalogueEditor> w(editors::frmAddEmployee(db.data(), prompt, nullptr));
        w->show();
        QCOMPARE(w->model()->rowCount(), 3);
        w->search()->setText(QStringLiteral("duc"));
        QCOMPARE(w->model()->rowCount(), 2);
        // Case is ignored too: "HOA" finds only the one name containing Hoa.
        w->search()->setText(QStringLiteral("HOA"));
        QCOMPARE(w->model()->rowCount(), 1);
        QCOMPARE(w->model()->value(0, QStringLiteral("EmployeeName")).toString(), QStringLiteral("Trần Thị Hoa"));
        w->btSuaClick();
        QVERIFY(!w->search()->isEnabled());  // the list stays put during an entry
        w->btBoQuaClick();
        w->search()->clear();
        QCOMPARE(w->model()->rowCount(), 3);
        // Neither the search nor the cancelled edit raises any prompt.
        QVERIFY(prompt.all.isEmpty());
    }

    // The customer editor keeps typing on Esc: "Lưu thay đổi?" Hủy stays, Không closes
    // without writing, Có saves and closes; "Bỏ qua" drops without a question.
    void recordEditorAsksOnEsc()
    {
        TestDb db;
        ScriptedPrompt prompt;
        const auto count = [&] { return db.data().scalar(QStringLiteral("select count(*) from TblCustomer where CustomerName = 'Cô Ba'")).toInt(); };
        TfrmNewCustomer editor(db.data(), prompt);
        editor.setEditMode(QStringLiteral("INSERT"));
        editor.show();
        QTest::keyClick(&editor, Qt::Key_Escape);  // nothing typed
        QVERIFY(!editor.isVisible());
        QVERIFY(prompt.questions.isEmpty());

        editor.setEditMode(QStringLiteral("INSERT"));
        editor.show();
        type(editor.fields(), QStringLiteral("CustomerName"), QStringLiteral("Cô Ba"));
        // Cancel keeps the window open on the first Escape, and No closes it on the second without
        // writing.
        prompt.choices = {Prompt::Answer::Cancel, Prompt::Answer::No};
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(editor.isVisible());
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(count(), 0);

        editor.setEditMode(QStringLiteral("INSERT"));
        editor.show();
        type(editor.fields(), QStringLiteral("CustomerName"), QStringLiteral("Cô Ba"));
        prompt.choices = {Prompt::Answer::Yes};
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        // Saving on Escape closes the dialog as Accepted, so a caller can tell a save from a drop.
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(count(), 1);
        QCOMPARE(prompt.questions, QStringList(3, QStringLiteral("Lưu thay đổi?")));

        editor.setEditMode(QStringLiteral("INSERT"));
        editor.show();
        type(editor.fields(), QStringLiteral("CustomerName"), QStringLiteral("Chú Tư"));
        // btBoQuaClick drops the typing and closes without a question, so the count stays at
        // three.
        editor.btBoQuaClick();
        QVERIFY(!editor.isVisible());
        QCOMPARE(prompt.questions.size(), 3);
    }

    void warehouseRefusals()
    {
        TestDb db;
        const int product = fixture::product(db.data(), QStringLiteral("Gạo"));
        // The purchase recorded here puts the current warehouse, id 1, in use.
        fixture::purchase(db.data(), 0, 1, product);
        ScriptedPrompt prompt;
        std::unique_ptr<UiCatalogueEditor> w(editors::frmDMKho(db.data(), prompt, nullptr));
        w->show();
        QCOMPARE(w->currentId(), 1);
        QVERIFY(w->btLuu()->isEnabled() && w->btXoa()->isEnabled());  // always all enabled
        // Yes is given so the refusal comes from the in-use check, not from the confirmation.
        prompt.answers = {true};
        w->btXoaClick();
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Kho này đang sử dụng trong nhập/xuất/tồn nên bạn không thể xóa ! "
                                                           "Bạn có thể sửa tên hoặc địa chỉ kho")});
        QCOMPARE(count(db.data(), QStringLiteral("TblDMKho")), 1);
    }

    void cashReasons()
    {
        TestDb db;
        ScriptedPrompt prompt;
        std::unique_ptr<UiCatalogueEditor> w(editors::frmDMThuChi(db.data(), prompt, nullptr));
        w->show();
        w->selectRow(0);  // "Chi phí nhân công", built in
        // A built-in reason cannot be deleted, and trying to edit it reports an error and leaves
        // the editor out of editing.
        QVERIFY(!w->btXoa()->isEnabled());
        w->btSuaClick();
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Dữ liệu này không được phép sửa")});
        QVERIFY(!w->editing());

        prompt.clear();
        w->btThemMoiClick();
        type(w->fields(), QStringLiteral("TenThuChi"), QStringLiteral("Chi tiếp khách"));
        // LoaiThuChi is a combo box, which type() would skip, so it is set through its text.
        static_cast<QComboBox*>(w->fields()->editor(QStringLiteral("LoaiThuChi")))->setCurrentText(QStringLiteral("Chi"));
        w->btLuuClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã lưu xong!")});
        QVERIFY(w->btXoa()->isEnabled());  // an own reason can go
        QVERIFY(w->fields()->editor(QStringLiteral("TenThuChi")) != nullptr);
        // The kind is stored as the combo's text, not as an index.
        QCOMPARE(db.data().scalar(QStringLiteral("select LoaiThuChi from TblThuChi where TenThuChi = 'Chi tiếp khách'")).toString(),
                 QStringLiteral("Chi"));
    }

    void subCategoryNeedsItsGroup()
    {
        TestDb db;
        db.data().exec(QStringLiteral("insert into TblCategory (CategoryName) values ('Đồ uống')"));
        ScriptedPrompt prompt;
        std::unique_ptr<UiCatalogueEditor> w(editors::frmAddSubCategory(db.data(), prompt, nullptr));
        w->show();
        // The filter's first item is the entry for all groups, so a new entry starts with no
        // level-1 group chosen.
        QCOMPARE(w->filter()->itemText(0), QStringLiteral("<< ===== Tất cả =====>>"));
        w->btThemMoiClick();
        type(w->fields(), QStringLiteral("SubCategoryName"), QStringLiteral("Nước ngọt"));
        w->btLuuClick();
        // The save without a group is refused and writes nothing.
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Hãy chọn nhóm hàng cấp 1 trước khi lưu !")});
        QCOMPARE(count(db.data(), QStringLiteral("TblSubCategory")), 0);
        auto* group = static_cast<QComboBox*>(w->fields()->editor(QStringLiteral("CategoryID")));
        group->setCurrentText(QStringLiteral("Đồ uống"));
        w->btLuuClick();
        QCOMPARE(prompt.infos, QStringList{QStringLiteral("Đã lưu !")});
        // Once a group is chosen the save goes through, and the row carries the group's name in
        // CategoryName.
        QCOMPARE(db.data().scalar(QStringLiteral("select CategoryName from TblSubCategory")).toString(), QStringLiteral("Đồ uống"));
    }

    void productEditorAndList()
    {
        TestDb db;
        db.data().exec(QStringLiteral("insert into TblCategory (CategoryName) values ('Bánh kẹo')"));
        ScriptedPrompt prompt;
        TfrmProduct list(db.data(), prompt);
        list.show();
        QCOMPARE(list.cboCategory()->itemText(0), QStringLiteral("<< Tất cả >>"));
        // The list's group chooser starts with an entry for all groups and ends with an entry for
        // adding a new one.
        QCOMPARE(list.cboCategory()->itemText(list.cboCategory()->count() - 1), QStringLiteral("<< Thêm mới >>"));

        // A new product: line 1 with its rates; another line overwrites both.
        // A group added elsewhere shows in the list's chooser at once.
        catalogues::categories(db.data()).save(0, {{QStringLiteral("CategoryName"), QStringLiteral("Đồ uống")}});
        // An index above 0 means the new group appears after the all entry without the list being
        // reopened.
        QVERIFY(list.cboCategory()->findText(QStringLiteral("Đồ uống")) > 0);
        TfrmNewProduct editor(db.data(), prompt);
        editor.setEditMode(QStringLiteral("INSERT"));
        editor.loadEntry();
        QCOMPARE(editor.cboNganhNghe()->currentData().toInt(), 1);
        QCOMPARE(static_cast<QLineEdit*>(editor.fields()->editor(QStringLiteral("PtGTGT")))->text(), QStringLiteral("1"));
        QCOMPARE(static_cast<QLineEdit*>(editor.fields()->editor(QStringLiteral("ptTNCN")))->text(), QStringLiteral("0,5"));
        editor.cboNganhNghe()->setCurrentIndex(editor.cboNganhNghe()->findData(2));
        editor.lineChosen(editor.cboNganhNghe()->currentIndex());
        QCOMPARE(static_cast<QLineEdit*>(editor.fields()->editor(QStringLiteral("PtGTGT")))->text(), QStringLiteral("5"));
        type(editor.fields(), QStringLiteral("ProductCode"), QStringLiteral("BK01"));
        type(editor.fields(), QStringLiteral("ProductName"), QStringLiteral("Bánh quy bơ"));
        type(editor.fields(), QStringLiteral("RetailPrice"), QStringLiteral("35.000"));
        type(editor.fields(), QStringLiteral("ProductCost"), QStringLiteral("30,000"));  // thirty thousand, as meant
        auto* cost = static_cast<QLineEdit*>(editor.fields()->editor(QStringLiteral("ProductCost")));
        // editingFinished is emitted by hand because no focus change happens in the test; it
        // reformats the typed cost.
        emit cost->editingFinished();
        QCOMPARE(cost->text(), QStringLiteral("30.000"));  // shown as read once the box is left
        editor.cboCategory()->setCurrentText(QStringLiteral("Bánh kẹo"));
        QCOMPARE(editor.cboKind()->currentData().toInt(), int(Products::goodsKind));  // goods unless said otherwise
        // The kind is switched from goods to service, so the saved IDLoaiSP proves the combo's
        // data is what gets written.
        editor.cboKind()->setCurrentIndex(editor.cboKind()->findData(Products::serviceKind));
        editor.btLuuClick();
        QVERIFY(prompt.errors.isEmpty());
        const QSqlRecord saved = Products(db.data()).record(editor.savedId());
        QCOMPARE(saved.value(QStringLiteral("IDLoaiSP")).toInt(), int(Products::serviceKind));
        QCOMPARE(saved.value(QStringLiteral("RetailPrice")).toDouble(), 35000.0);
        // Both price formats are stored as plain numbers: 35000 and 30000.
        QCOMPARE(saved.value(QStringLiteral("ProductCost")).toDouble(), 30000.0);
        // MaDMNN keeps the line chosen in cboNganhNghe, here 2.
        QCOMPARE(saved.value(QStringLiteral("MaDMNN")).toInt(), 2);
        QVERIFY(saved.value(QStringLiteral("CategoryID")).toInt() > 0);

        // A price with letters is refused and nothing is written.
        TfrmNewProduct second(db.data(), prompt);
        second.setEditMode(QStringLiteral("INSERT"));
        second.loadEntry();
        type(second.fields(), QStringLiteral("ProductName"), QStringLiteral("Kẹo dừa"));
        type(second.fields(), QStringLiteral("RetailPrice"), QStringLiteral("12k"));
        second.btLuuClick();
        // Letters in the price give exactly one error, and the product count stays at 1.
        QCOMPARE(prompt.errors.size(), 1);
        QCOMPARE(count(db.data(), QStringLiteral("TblProduct")), 1);
        // The same name in capitals is a duplicate.
        prompt.clear();
        // The price is emptied so that the duplicate name is the only thing left to refuse.
        type(second.fields(), QStringLiteral("RetailPrice"), QString());
        type(second.fields(), QStringLiteral("ProductName"), QStringLiteral("BÁNH QUY BƠ"));
        second.btLuuClick();
        QCOMPARE(prompt.errors, QStringList{Products::duplicateName()});
        // Removing the picture of a new product saves it at once.
        prompt.clear();
        // The name is set back to a unique one first, so the save triggered by removing the
        // picture is not refused as a duplicate.
        type(second.fields(), QStringLiteral("ProductName"), QStringLiteral("Kẹo dừa"));
        second.btXoaAnhClick();
        QCOMPARE(count(db.data(), QStringLiteral("TblProduct")), 2);

        // Search without accents; delete refused while in use.
        list.cboCategoryChange();
        QCOMPARE(list.model()->rowCount(), 2);
        list.eProduct()->setText(QStringLiteral("banh quy"));
        list.search();
        // "banh quy" matches only the accented name of the first product.
        QCOMPARE(list.model()->rowCount(), 1);
        // Opening stock on the current product puts it in use, so the delete is refused and both
        // rows remain.
        fixture::openingStock(db.data(), 1, list.currentProductId());
        list.btXoaClick();
        QCOMPARE(prompt.errors, QStringList{Products::inUseMessage()});
        QCOMPARE(count(db.data(), QStringLiteral("TblProduct")), 2);

        // Empty list messages.
        prompt.clear();
        list.eProduct()->setText(QStringLiteral("không có"));
        list.search();
        list.btXoaClick();
        list.openEditor(QStringLiteral("EDIT"));
        // A search that matches nothing empties the grid, and both delete and edit then report an
        // empty-list error instead of acting.
        QCOMPARE(prompt.errors, (QStringList{QStringLiteral("Không có sản phẩm để xóa"), QStringLiteral("Không thấy sản phẩm để sửa")}));

        // A product saved from the list is shown selected, though the search hid it; an emptied
        // box shows everything.
        prompt.clear();
        // Armed before openEditor, so the callback types a name into the modal editor and saves
        // it.
        onNextDialog<TfrmNewProduct>([](TfrmNewProduct* e) {
            type(e->fields(), QStringLiteral("ProductName"), QStringLiteral("Trà xanh"));
            e->btLuuClick();
        });
        list.openEditor(QStringLiteral("INSERT"));
        QVERIFY(prompt.errors.isEmpty());
        // The grid shows all three rows with the new one selected, even though the box still held
        // the "không có" search.
        QCOMPARE(list.model()->rowCount(), 3);
        QCOMPARE(list.model()->value(list.grid()->currentIndex().row(), QStringLiteral("ProductName")).toString(), QStringLiteral("Trà xanh"));
        list.eProduct()->setText(QStringLiteral("tra"));
        list.search();
        QCOMPARE(list.model()->rowCount(), 1);
        list.eProduct()->clear();
        list.search();
        QCOMPARE(list.model()->rowCount(), 3);
    }

    void customersListAndEditor()
    {
        TestDb db;
        db.data().exec(QStringLiteral("insert into TblCustomerGroup (GroupName) values ('Khách sỉ')"));
        // Three customers: An is active in the group, Bình is paused in it, and Cúc is active with
        // no group.
        db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName, Active, CustomerGroup) values ('An', 1, 'Khách sỉ'), "
                                      "('Bình', 0, 'Khách sỉ'), ('Cúc', 1, '')"));
        ScriptedPrompt prompt;
        TfrmCustomer list(db.data(), prompt);
        list.show();
        QCOMPARE(list.model()->rowCount(), 3);
        // A click on the name's header sorts in Vietnamese order, both ways; the filters keep it.
        db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName, Active) values ('Đào', 1), ('Dũng', 1)"));
        auto names = [&] {
            QStringList out;
            for (int r = 0; r < list.model()->rowCount(); ++r)
                out << list.model()->value(r, QStringLiteral("CustomerName")).toString();
            return out;
        };
        const int nameColumn = list.model()->columnOf(QStringLiteral("CustomerName"));
        list.grid()->sortByColumn(nameColumn, Qt::AscendingOrder);
        // D comes before Đ, and both come after C.
        QCOMPARE(names(), (QStringList{"An", "Bình", "Cúc", "Dũng", "Đào"}));
        list.grid()->sortByColumn(nameColumn, Qt::DescendingOrder);
        QCOMPARE(names(), (QStringList{"Đào", "Dũng", "Cúc", "Bình", "An"}));
        // The search box: part of a name, without diacritics.
        list.search()->setText(QStringLiteral("dao"));
        QCOMPARE(names(), QStringList{"Đào"});
        list.search()->clear();
        db.data().exec(QStringLiteral("delete from TblCustomer where CustomerName in ('Đào', 'Dũng')"));
        // Column -1 removes the sort, and the reload brings back the three original customers
        // after the two extra rows are deleted.
        list.grid()->sortByColumn(-1, Qt::AscendingOrder);
        list.loadGrid();
        QCOMPARE(list.model()->rowCount(), 3);
        list.radio(2)->click();  // "Tạm dừng"
        // Only Bình is inactive, so the paused filter shows one row.
        QCOMPARE(list.model()->rowCount(), 1);
        QCOMPARE(list.model()->value(0, QStringLiteral("CustomerName")).toString(), QStringLiteral("Bình"));
        list.radio(1)->click();
        list.cboGroup()->setCurrentText(QStringLiteral("Khách sỉ"));
        list.loadGrid();
        // With the group Khách sỉ selected this filter leaves only An, so radio(1) excludes paused
        // customers.
        QCOMPARE(list.model()->rowCount(), 1);

        TfrmNewCustomer editor(db.data(), prompt);
        editor.setEditMode(QStringLiteral("INSERT"));
        editor.loadEntry();
        QCOMPARE(editor.cboGroup()->itemText(1), QStringLiteral("<< Thêm mới >>"));
        // The group chooser puts the add-new entry at index 1 and a separator at index 2, after
        // the first item.
        QCOMPARE(editor.cboGroup()->itemText(2), QStringLiteral("============="));
        // "AN" is An in other letter case, so the save is refused as a duplicate.
        type(editor.fields(), QStringLiteral("CustomerName"), QStringLiteral("AN"));
        editor.btLuuClick();
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Thông tin khách hàng này đã có, vui lòng kiểm tra lại !")});
        prompt.clear();
        type(editor.fields(), QStringLiteral("CustomerName"), QStringLiteral("Dung"));
        editor.cboGroup()->setCurrentIndex(2);  // the separator saves an empty group
        editor.btLuuClick();
        QVERIFY(prompt.errors.isEmpty());
        QCOMPARE(db.data().scalar(QStringLiteral("select CustomerGroup from TblCustomer where CustomerName = 'Dung'")).toString(), QString());

        // Delete: the English question first, then the refusal.
        fixture::quote(db.data(), QStringLiteral("An"));
        list.radio(0)->click();
        list.cboGroup()->setCurrentIndex(0);
        // Filters are reset to every status and every group before row 0 is selected.
        list.loadGrid();
        list.grid()->selectRow(0);  // "An"
        prompt.answers = {true};
        list.btXoaClick();
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Are you sure to delete ?")});
        QCOMPARE(prompt.titles, QStringList{QStringLiteral("Confirmation!")});
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("exist data of customer in quote, need delete in quote before delete at here")});
        // Answered Yes, the quote check still refuses, and all four customers remain: the three
        // originals plus Dung.
        QCOMPARE(count(db.data(), QStringLiteral("TblCustomer")), 4);
    }

    void suppliersListAndEditor()
    {
        TestDb db;
        ScriptedPrompt prompt;
        TfrmNewSupplier editor(db.data(), prompt);
        editor.setEditMode(QStringLiteral("INSERT"));
        editor.loadEntry();
        type(editor.fields(), QStringLiteral("SupplierName"), QStringLiteral("Công ty Sữa Việt"));
        editor.btLuuClick();
        // NhaCungCap and Active are checked in one query through their sum, which must be 2.
        QCOMPARE(db.data().scalar(QStringLiteral("select NhaCungCap + Active from TblSupplier")).toInt(), 2);
        TfrmNewSupplier again(db.data(), prompt);
        again.setEditMode(QStringLiteral("INSERT"));
        again.loadEntry();
        type(again.fields(), QStringLiteral("SupplierName"), QStringLiteral("CÔNG TY SỮA VIỆT"));
        again.btLuuClick();
        // The name check ignores letter case, so the capitalised name is refused.
        QCOMPARE(prompt.errors, QStringList{QStringLiteral("Thông tin nhà cung cấp này đã có trong cơ sở dữ liệu, vui lòng kiểm tra lại !")});

        TfrmSupplier list(db.data(), prompt);
        list.show();
        QCOMPARE(list.model()->rowCount(), 1);
        // "sua viet", typed without accents, finds the one supplier; "gạo" finds none.
        list.search()->setText(QStringLiteral("sua viet"));  // without diacritics
        QCOMPARE(list.model()->rowCount(), 1);
        list.search()->setText(QStringLiteral("gạo"));
        QCOMPARE(list.model()->rowCount(), 0);
        list.search()->clear();
        // A payment to the saved supplier puts it in use.
        fixture::payment(db.data(), editor.savedId());
        prompt.clear();
        prompt.answers = {true};
        // checkXoaNCC asks its question first; answered Yes, the in-use check reports one error
        // and the row stays.
        list.checkXoaNCC();
        QCOMPARE(prompt.questions, QStringList{QStringLiteral("Bạn có chắc xóa Cá nhân/nhà cung cấp này ?")});
        QCOMPARE(prompt.errors.size(), 1);
        QCOMPARE(count(db.data(), QStringLiteral("TblSupplier")), 1);
    }

    void productListStaysFastOnTwentyThousandProducts()
    {
        TestDb db;
        // A recursive CTE inserts 20 000 products coded SP00001 upward in 20 groups; every seventh
        // name ends in "bánh mì", so 2 857 names carry it.
        db.data().exec(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000) "
            "insert into TblProduct (ProductCode, ProductName, UnitName, RetailPrice, CategoryName) "
            "select printf('SP%05d', i), 'Sản phẩm số ' || i || case i % 7 when 0 then ' bánh mì' else ' nước' end, 'Cái', i * 100, "
            "'Nhóm ' || (i % 20) from n"));
        ScriptedPrompt prompt;
        TfrmProduct list(db.data(), prompt);
        QElapsedTimer t;
        t.start();
        list.show();
        // processEvents runs the work queued by show, so it is counted in the opening time.
        QCoreApplication::processEvents();
        const qint64 open = t.elapsed();
        QVERIFY(list.model()->rowCount() > 0);
        t.restart();
        // The search text is in capitals and without accents, while the names are lowercase with
        // accents.
        list.eProduct()->setText(QStringLiteral("BANH MI"));
        list.search();
        QCoreApplication::processEvents();
        const qint64 search = t.elapsed();
        qInfo("20 000 products: open %lld ms, search %lld ms", open, search);
        // Opening and searching must each finish in under one second.
        QVERIFY2(open < 1000 && search < 1000, "far slower than the 200 ms this machine gives");
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the slots; the moc include
// supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(TestCatalogueWindows)
#include "test_catalogue_windows.moc"
