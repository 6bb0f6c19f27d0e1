#pragma once
// Qt's OpenDocument writer leaves the page out, so a text opens on the word processor's
// default page; it writes a table's column widths as lengths in "%" (which word processors
// ignore), every table 100pt wide, and no header rows. This adds the form's page (paper,
// orientation, margins) to the file and gives the tables their widths and their heads.
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPageLayout>

class QTextDocument;

namespace rpt::odt {

// The header rows of each table of `doc`, in the order the writer writes the tables.
QList<int> headerRows(const QTextDocument& doc);

// The same document with the page of `layout`, each table across the page's width, its
// columns in their shares of it, and the first `headerRows[i]` rows of the i-th table
// repeated on every page; an empty array when `odt` is not a file this can read (then the
// file is written as Qt made it).
// `font` is the form's own font (family and size): the writer leaves the text that does not
// name one to the word processor's default.
QByteArray withPage(const QByteArray& odt, const QPageLayout& layout, const QList<int>& headerRows = {}, const QFont& font = {});

// content.xml with the tables mended as above (`bodyWidthMm` the page's width inside its margins).
QByteArray mendTables(const QByteArray& content, double bodyWidthMm, const QList<int>& headerRows);

}  // namespace rpt::odt
