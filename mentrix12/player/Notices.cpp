/*
 * Builds the player's fixed texts, putting the site's name, the file's name, the drive or the
 * folder in place of %1. Each call makes its string anew and keeps no state.
 */
#include "player/Notices.h"

#include "tstfile/PlayState.h"

#ifndef MENTRIX_WEB_SITE
// The build may define another site; it must be a plain string literal, because QStringLiteral
// turns it into UTF-16 at compile time.
#define MENTRIX_WEB_SITE "mentrix.example.org"
#endif

namespace mentrix {

QString webSite() { return QStringLiteral(MENTRIX_WEB_SITE); }

QString startNotice()
{
    return QStringLiteral("Новые тесты для программы и её последние версии всегда можно найти на сайте %1").arg(webSite());
}

QString horoscopeNotice()
{
    return QStringLiteral("Индивидуальные гороскопы и прогнозы от профессионального астролога на сайте %1. "
                          "Качественно и недорого!")
        .arg(webSite());
}

QString chooserNotice() { return QStringLiteral("Новые тесты можно скачать на сайте %1").arg(webSite()); }

QString firstHint() { return QStringLiteral("Выберите вариант ответа и нажмите кнопку Далее"); }

QString newTestsHint() { return QStringLiteral("Новые тесты ищите на сайте %1").arg(webSite()); }

QString affiliateHint()
{
    return QStringLiteral("Партнёрская программа: до 12% с заказа. Честно и выгодно! Подробности на %1").arg(webSite());
}

QString noResultText(const QString &fileName, int total)
{
    // The std::string argument selects the other overload, the one that builds the text, so this
    // does not call itself.
    return QString::fromStdString(noResultText(fileName.toStdString(), total));
}

QString driveNotReadyText(const QString &root) { return QStringLiteral("Диск «%1» недоступен.").arg(root); }

QString folderNotReadableText(const QString &folder)
{
    return QStringLiteral("Папку «%1» нельзя открыть.").arg(folder);
}

}  // namespace mentrix
