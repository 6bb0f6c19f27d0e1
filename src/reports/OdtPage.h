#pragma once
// Qt's OpenDocument writer leaves the page out, so a text opens on the word processor's
// default page. This adds the form's page (paper, orientation, margins) to the file.
#include <QByteArray>
#include <QPageLayout>

namespace rpt::odt {

// The same document with the page of `layout`; an empty array when `odt` is not a file
// this can read (then the file is written as Qt made it).
QByteArray withPage(const QByteArray& odt, const QPageLayout& layout);

}  // namespace rpt::odt
