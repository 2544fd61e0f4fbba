#include "Notices.h"

#ifndef MENTRIX_WEB_SITE
#define MENTRIX_WEB_SITE "mentrix.example.org"
#endif

namespace mentrix {

QString WebSite() { return QStringLiteral(MENTRIX_WEB_SITE); }

QString StartNotice()
{
    return QStringLiteral("Новые тесты для программы и её последние версии всегда можно найти на сайте %1").arg(WebSite());
}

QString HoroscopeNotice()
{
    return QStringLiteral("Индивидуальные гороскопы и прогнозы от профессионального астролога на сайте %1. "
                          "Качественно и недорого!")
        .arg(WebSite());
}

QString ChooserNotice() { return QStringLiteral("Новые тесты можно скачать на сайте %1").arg(WebSite()); }

QString FirstHint() { return QStringLiteral("Выберите вариант ответа и нажмите кнопку Далее"); }

QString NewTestsHint() { return QStringLiteral("Новые тесты ищите на сайте %1").arg(WebSite()); }

QString AffiliateHint()
{
    return QStringLiteral("Партнёрская программа: до 12% с заказа. Честно и выгодно! Подробности на %1").arg(WebSite());
}

QString NoResultText(const QString &fileName, int total)
{
    return QStringLiteral("В файле теста «%1» нет результата для суммы баллов %2.").arg(fileName).arg(total);
}

QString DriveNotReadyText(const QString &root) { return QStringLiteral("Диск «%1» недоступен.").arg(root); }

QString FolderNotReadableText(const QString &folder)
{
    return QStringLiteral("Папку «%1» нельзя открыть.").arg(folder);
}

}  // namespace mentrix
