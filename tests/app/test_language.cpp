// Qt's own texts speak Vietnamese: the standard buttons, the edit boxes' menu, the file dialog.
#include "UiLanguage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the test functions, and fails the whole run when installVietnamese reports
    // false.
    void initTestCase() { QVERIFY(installVietnamese(*QCoreApplication::instance())); }

    void standardButtons()
    {
        // One box holds all five buttons, and each is looked up by its standard role.
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No |
                             QDialogButtonBox::Save);
        const struct {
            QDialogButtonBox::StandardButton b;
            const char* text;
        } cases[] = {{QDialogButtonBox::Ok, "Đồng ý"}, {QDialogButtonBox::Cancel, "Hủy"}, {QDialogButtonBox::Yes, "&Có"},
                     {QDialogButtonBox::No, "&Không"}, {QDialogButtonBox::Save, "Lưu"}};
        for (const auto& c : cases)
            QCOMPARE(box.button(c.b)->text(), QString::fromUtf8(c.text));
    }

    void editMenu()
    {
        QLineEdit edit;
        // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes
        // it when the test ends.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text().section(u'\t', 0, 0);
        for (const char* t : {"&Hoàn tác", "&Cắt", "&Sao chép", "&Dán", "Xóa", "Chọn tất cả"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), qPrintable(texts.join(u',')));
    }

    void fileDialog()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Lưu"), QDir::tempPath());
        // This uses Qt's own dialog rather than the platform's, so its labels and buttons are
        // child widgets that findChildren can read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QStringList labels;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            labels << l->text();
        // On failure the message lists every label found, to show which text came out
        // untranslated.
        QVERIFY2(labels.contains(QStringLiteral("Tìm trong:")), qPrintable(labels.join(u',')));
        QVERIFY2(labels.contains(QStringLiteral("Loại tập tin:")), qPrintable(labels.join(u',')));
        QStringList buttons;
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            buttons << b->text();
        QVERIFY2(buttons.contains(QStringLiteral("Hủy")), qPrintable(buttons.join(u',')));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
