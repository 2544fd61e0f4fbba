// The player's own texts: the notices that name the maker's web site, and the messages
// for what can go wrong in the chooser and at the end of a test.
#pragma once

#include <QString>

namespace mentrix {

QString WebSite();

// The start window's notice: the notice it is designed with, and the advertisement it shows from the
// 45th minute of every hour.
QString StartNotice();
QString HoroscopeNotice();
// The chooser's heading box before a file is clicked.
QString ChooserNotice();
// The question window's hint line: the first hint, the notice from the 6th answer, the one from the 11th.
QString FirstHint();
QString NewTestsHint();
QString AffiliateHint();

// The result window's text when no result record of the file holds the total.
QString NoResultText(const QString &fileName, int total);
// The chooser's messages for a drive or a folder that cannot be shown.
QString DriveNotReadyText(const QString &root);
QString FolderNotReadableText(const QString &folder);

}  // namespace mentrix
