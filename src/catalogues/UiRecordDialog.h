#pragma once
// The modal editor of one catalogue row (product, customer, supplier): opened by its
// list in EditMode "INSERT" or "EDIT", with "Thêm mới", "Lưu", "Bỏ qua", "Đóng".
// "Lưu" closes it when the row is written; a refusal keeps the entry for correction.
#include "UiFields.h"
#include "UiUnsavedTyping.h"

#include <QDialog>
#include <functional>

class Prompt;
class QHBoxLayout;
class QPushButton;
class Tdata;

class UiRecordDialog : public QDialog, public UnsavedTyping {
    Q_OBJECT
public:
    using Saver = std::function<int(int id, const QVariantMap& values)>;
    using Loader = std::function<QSqlRecord(int id)>;

    UiRecordDialog(Tdata& data, Prompt& prompt, QList<FieldDef> fields, Loader load, Saver save, QWidget* parent);

    // "INSERT" for a new row, "EDIT" for the row with this id.
    void setEditMode(const QString& mode, int id = 0);
    QString editMode() const { return editMode_; }
    int savedId() const { return id_; }
    UiFieldSet* fields() const { return fields_; }
    QPushButton* btThemMoi() const { return btThemMoi_; }
    QPushButton* btLuu() const { return btLuu_; }
    QPushButton* btBoQua() const { return btBoQua_; }
    QPushButton* btDong() const { return btDong_; }
    // The row shown when it opens (for the windows' tests without exec()).
    void loadEntry();

    void btThemMoiClick();
    void btLuuClick();
    void btBoQuaClick();

    bool hasUnsavedTyping() override;
    bool saveTyping() override;
    void dropTyping() override {}  // the close that follows drops it

protected:
    // Columns the subclass edits with widgets of its own.
    virtual void loadExtra(const QSqlRecord&) {}
    virtual void clearExtra() {}
    virtual bool extraValues(QVariantMap&) { return true; }
    virtual void setExtraEditable(bool) {}
    // Fields that stay enabled in every state.
    QStringList alwaysEnabled;
    QString nameColumn;
    QHBoxLayout* buttonRow() const { return buttons_; }
    void setEditing(bool editing);
    bool saveNow();
    Tdata& data_;
    Prompt& prompt_;
    int id_ = 0;

    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    // Esc and the close box: typing not saved yet is asked about first.
    void reject() override;

private:
    UiFieldSet* fields_;
    Loader load_;
    Saver save_;
    QString editMode_;
    bool editing_ = false;
    QStringList typedAtStart_;
    QHBoxLayout* buttons_;
    QPushButton *btThemMoi_, *btLuu_, *btBoQua_, *btDong_;
};
