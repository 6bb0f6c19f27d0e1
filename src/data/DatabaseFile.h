#pragma once
// A new business database made from the shipped schema and rows.
#include <QString>

// Creates path (and its folder) from schema.sql and seed.sql. Refuses an existing
// file; leaves nothing behind when it fails.
void createDatabase(const QString& path);
