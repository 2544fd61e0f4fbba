// The player's own texts: the notices that name the maker's web site, and the messages
// for what can go wrong in the chooser and at the end of a test.
#pragma once

#include <QString>

namespace mentrix {

QString webSite();

// The start window's notice: the notice it is designed with, and the advertisement it shows from the
// 45th minute of every hour.
QString startNotice();
QString horoscopeNotice();
// The chooser's heading box before a file is clicked.
QString chooserNotice();
// The question window's hint line: the first hint, the notice from the 6th answer, the one from the 11th.
QString firstHint();
QString newTestsHint();
QString affiliateHint();

// The result window's text when no result record of the file holds the total.
QString noResultText(const QString &fileName, int total);
// The chooser's messages for a drive or a folder that cannot be shown.
QString driveNotReadyText(const QString &root);
QString folderNotReadableText(const QString &folder);

}  // namespace mentrix
