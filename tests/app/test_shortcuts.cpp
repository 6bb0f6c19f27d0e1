// The common buttons answer their keys, only when they could be clicked, and say so.
#include "ScriptedPrompt.h"
#include "UiEnterKey.h"
#include "UiShortcuts.h"
#include "UiUnsavedTyping.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTableWidget>
#include <QtTest>

namespace {
// A work window whose typing is that of its one field.
class TypingWindow : public QWidget, public UnsavedTyping {
public:
    QLineEdit* field = new QLineEdit(this);
    QPushButton* cancel = new QPushButton(QStringLiteral("Bỏ qua"), this);
    bool hasUnsavedTyping() override { return !field->text().isEmpty(); }
    bool saveTyping() override { return true; }
    void dropTyping() override {}
};
}  // namespace

class TestShortcuts : public QObject {
    Q_OBJECT

private slots:
    void keysClickTheirButtons()
    {
        QWidget w;
        auto* field = new QLineEdit;
        auto* add = new QPushButton(QStringLiteral("Thêm mới"));
        auto* save = new QPushButton(QStringLiteral("Lưu"));
        auto* cancel = new QPushButton(QStringLiteral("Bỏ qua"));
        auto* delLine = new QPushButton(QStringLiteral("- Xóa sản phẩm khỏi phiếu"));
        auto* other = new QPushButton(QStringLiteral("Danh sách"));
        auto* h = new QHBoxLayout(&w);
        for (QWidget* x : {static_cast<QWidget*>(field), static_cast<QWidget*>(add), static_cast<QWidget*>(save),
                           static_cast<QWidget*>(cancel), static_cast<QWidget*>(delLine), static_cast<QWidget*>(other)})
            h->addWidget(x);
        QMap<QString, int> clicks;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            connect(b, &QPushButton::clicked, &w, [&clicks, b] { ++clicks[b->text()]; });
        save->setEnabled(false);
        addButtonShortcuts(&w);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        field->setFocus();

        QTest::keyClick(field, Qt::Key_F2);
        QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);  // "Lưu" is disabled: nothing
        QTest::keyClick(field, Qt::Key_Escape);  // no prompt: never drops an entry
        other->setFocus();  // Del deletes text in a field; elsewhere (the lines' grid) it deletes the line
        QTest::keyClick(other, Qt::Key_Delete);
        QCOMPARE(clicks.value(QStringLiteral("Thêm mới")), 2);
        QCOMPARE(clicks.value(QStringLiteral("Lưu")), 0);
        QCOMPARE(clicks.value(QStringLiteral("Bỏ qua")), 0);
        QCOMPARE(clicks.value(QStringLiteral("- Xóa sản phẩm khỏi phiếu")), 1);
        QVERIFY(add->toolTip().contains(QStringLiteral("F2")));
        QVERIFY(other->toolTip().isEmpty());

        addButtonShortcuts(&w);  // a second registration adds nothing
        QTest::keyClick(field, Qt::Key_F2);
        QCOMPARE(clicks.value(QStringLiteral("Thêm mới")), 3);
    }

    // In a work window Esc is "Bỏ qua", asking first when something was typed (No keeps
    // the typing); inside a grid's cell editor Esc only ends that edit.
    void escapeAsksBeforeDroppingTyping()
    {
        TypingWindow w;
        auto* grid = new QTableWidget(1, 1, &w);
        auto* h = new QHBoxLayout(&w);
        h->addWidget(w.field);
        h->addWidget(w.cancel);
        h->addWidget(grid);
        int cancels = 0;
        connect(w.cancel, &QPushButton::clicked, &w, [&cancels] { ++cancels; });
        ScriptedPrompt prompt;
        addButtonShortcuts(&w, &prompt);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.field->setFocus();

        QTest::keyClick(w.field, Qt::Key_Escape);  // nothing typed: no question
        QCOMPARE(cancels, 1);
        QVERIFY(prompt.questions.isEmpty());
        w.field->setText(QStringLiteral("Gạo"));
        prompt.answers = {false, true};
        QTest::keyClick(w.field, Qt::Key_Escape);
        QCOMPARE(cancels, 1);
        QTest::keyClick(w.field, Qt::Key_Escape);
        QCOMPARE(cancels, 2);
        QCOMPARE(prompt.questions, QStringList(2, QStringLiteral("Bỏ qua những gì đã nhập?")));

        grid->setItem(0, 0, new QTableWidgetItem);
        grid->setFocus();
        grid->editItem(grid->item(0, 0));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(cancels, 2);
        QCOMPARE(prompt.questions.size(), 2);
    }

    // Enter moves to the next box, but not out of a search box (its Enter is its own), a
    // multi-line box or a button; in a grid's cell it opens the next cell that takes typing.
    void enterMovesOn()
    {
        QWidget w;
        auto* a = new QLineEdit;
        auto* date = new QDateEdit;
        auto* search = new QLineEdit;
        auto* notes = new QPlainTextEdit;
        auto* grid = new QTableWidget(2, 3);
        auto* v = new QVBoxLayout(&w);
        for (QWidget* x : {static_cast<QWidget*>(a), static_cast<QWidget*>(date), static_cast<QWidget*>(search),
                           static_cast<QWidget*>(notes), static_cast<QWidget*>(grid)})
            v->addWidget(x);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                auto* item = new QTableWidgetItem;
                if (c == 1)
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                grid->setItem(r, c, item);
            }
        int searches = 0;
        connect(search, &QLineEdit::returnPressed, &w, [&searches] { ++searches; });
        keepEnter(search);
        ::enterMovesOn(&w);
        enterMovesToNextCell(grid);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));

        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), date);
        QTest::keyClick(date, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), search);
        QCOMPARE(searches, 1);
        notes->setFocus();
        QTest::keyClick(notes, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), notes);

        grid->setFocus();
        grid->setCurrentCell(0, 0);
        grid->editItem(grid->item(0, 0));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(grid->currentColumn(), 2);  // column 1 takes no typing
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("5"));
        QTRY_VERIFY(grid->isAncestorOf(QApplication::focusWidget()) && QApplication::focusWidget() != grid);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(grid->currentRow(), 1);  // on to the next row
        QCOMPARE(grid->currentColumn(), 0);
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
