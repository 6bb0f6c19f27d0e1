#pragma once
// Tells the open windows that a table's rows changed, so that a list shown elsewhere reloads
// itself: a window learns of another's change from here, never through a pointer to it.
// One per connection (Tdata::changes()).
#include <QObject>
#include <QString>

class Changes : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void notify(const QString& table) { emit changed(table); }

signals:
    void changed(const QString& table);
};
