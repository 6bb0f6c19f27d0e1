// The common buttons answer their keys, only when they could be clicked, and say so.
#include "ScriptedPrompt.h"
#include "UiShortcuts.h"
#include "UiUnsavedTyping.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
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
};

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
