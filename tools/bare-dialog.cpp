// The reference of the start-up benchmark: a bare Qt dialog of the same Qt, shown.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("bare-dialog"));
    dialog.resize(380, 176);
    dialog.show();
    return app.exec();
}
