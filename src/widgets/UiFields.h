#pragma once
// Edit boxes for the columns of one row, built from a list of field definitions:
// they load a record, give back the typed values (numbers and dates read the one
// Vietnamese way), and switch between read-only and editable together.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <optional>

class Prompt;
class QGridLayout;
class QLabel;
class QWidget;
class Tdata;

struct FieldDef {
    // Amount: a number of đồng, read with fmt::parseAmount and shown grouped once left.
    enum class Kind { Text, Memo, Number, Amount, Check, Date, Combo, TextCombo, Picture };
    QString column;
    QString label;
    Kind kind = Kind::Text;
    // Combo: a statement of value and shown text; TextCombo: of the text alone (stored as it is).
    QString itemsSql;
};

class UiFieldSet : public QObject {
    Q_OBJECT
public:
    UiFieldSet(Tdata& data, QList<FieldDef> fields, QObject* parent = nullptr);

    // Lays the fields out in `columns` label/editor pairs per row.
    QGridLayout* layout(int columns = 1);
    QWidget* editor(const QString& column) const { return editors_.value(column); }
    const QList<FieldDef>& fields() const { return fields_; }
    void reloadItems();
    void load(const QSqlRecord& record);
    void clear();
    void setValue(const QString& column, const QVariant& value);
    // The typed values; nullopt (after saying which box is wrong) when a number is not one.
    std::optional<QVariantMap> values(Prompt& prompt) const;
    void setEditable(bool editable, const QStringList& except = {});
    QByteArray picture(const QString& column) const { return pictures_.value(column); }
    void setPicture(const QString& column, const QByteArray& bytes);

signals:
    // The picture buttons of a Picture field.
    void pictureChooseClicked(const QString& column);
    void pictureClearClicked(const QString& column);

private:
    Tdata& data_;
    QList<FieldDef> fields_;
    QMap<QString, QWidget*> editors_;
    QMap<QString, QLabel*> pictureViews_;
    QMap<QString, QList<QWidget*>> pictureButtons_;
    QMap<QString, QByteArray> pictures_;
};

// Reads a picture file (.bmp, .jpg, .png) for a picture field; nullopt after a message.
std::optional<QByteArray> choosePicture(QWidget* parent, Prompt& prompt, const QString& title);
