#pragma once
// Tells the open windows that a table's rows changed, so that a list shown elsewhere reloads
// itself: a window learns of another's change from here, never through a pointer to it.
// One per connection (Tdata::changes()). A change made inside a transaction is announced when
// the outermost transaction commits, and never when the part that made it is rolled back.
#include <QObject>
#include <QString>
#include <QStringList>

class Changes : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void notify(const QString& table)
    {
        if (marks_.isEmpty())
            emit changed(table);
        else
            pending_ << table;
    }

    // The transaction guards' side: a scope opens, keeps or drops what was said inside it.
    void open() { marks_ << pending_.size(); }
    void keep()
    {
        marks_.removeLast();
        if (!marks_.isEmpty())
            return;
        QStringList said;
        said.swap(pending_);
        said.removeDuplicates();
        for (const QString& table : said)
            emit changed(table);
    }
    void drop() { pending_.resize(marks_.takeLast()); }

signals:
    void changed(const QString& table);

private:
    QList<qsizetype> marks_;
    QStringList pending_;
};
