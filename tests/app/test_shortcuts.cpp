// The common buttons answer their keys, only when they could be clicked, and say so.
#include "UiShortcuts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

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
        QTest::keyClick(field, Qt::Key_Escape);  // never drops an entry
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
};

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
