#include "TestDb.h"

#include "DatabaseFile.h"

#include <QUuid>
#include <stdexcept>

TestDb::TestDb()
    : path_(dir_.filePath(QStringLiteral("data.kvd"))),
      data_(QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    createDatabase(path_);
    if (!data_.DataModuleCreate(path_))
        throw std::runtime_error(data_.openError().toStdString());
}
